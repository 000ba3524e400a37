#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QX_Framework {

/// The texts of a value, in the order of its numbers.
using ValueLabels = std::vector<std::string>;

/// Which of a row's values; a single-value row has only the main one.
enum class ValueColumn { Main, Sub };
inline constexpr std::array ValueColumns{ValueColumn::Main, ValueColumn::Sub};

/// The value of an option row: a whole number that can be stepped and has a text. The kinds are in value_kinds.h.
class ValueInfoBase {
public:
    enum class InfoType { None, Label, RepeatLabel, ConstLabel, Slider, Toggle };

    static constexpr int NoValue = -1;

    virtual ~ValueInfoBase() = default;

    /// One step up or down; true when the value changed.
    virtual bool SetValue(bool plus) = 0;
    /// A text that names no value changes nothing.
    virtual void SetValue(std::string_view label);
    /// Keeps a literal from being taken for a `bool`.
    void SetValue(const char* label) { SetValue(std::string_view(label)); }
    virtual void SetValue(int value) { _Value = value; }
    /// `NoValue` when the text names none.
    virtual int GetValueFromLabel(std::string_view valueLabel) const;
    virtual std::optional<std::string> GetLabelFromValue(int value) const;

    int GetValue() const { return _Value; }
    InfoType GetType() const { return _Type; }
    const ValueLabels& GetValueLabels() const { return _ValueLabels; }
    bool GetEnableLoop() const { return _EnableLoop; }
    void SetEnableLoop(bool enable) { _EnableLoop = enable; }
    /// Whether it was made with a text to select.
    bool IsSelectedInitValue() const { return _IsSelectedInitValue; }

protected:
    /// Starts at `selectLabel`, or at 0 when the texts do not hold it.
    ValueInfoBase(InfoType type, ValueLabels labels, std::optional<std::string_view> selectLabel);

    int GetCount() const { return static_cast<int>(_ValueLabels.size()); }
    /// True when that changed the value.
    bool StepTo(int value) { return std::exchange(_Value, value) != value; }

    int _Value = 0;
    InfoType _Type;
    bool _EnableLoop = false;
    bool _IsSelectedInitValue;

private:
    ValueLabels _ValueLabels;
};

/// Shared, because a page keeps reading the values that its menu edits. Null stands for no value.
using ValueInfoPtr = std::shared_ptr<ValueInfoBase>;

/// Whether that kind is a list of texts between two arrows.
constexpr bool HasArrows(ValueInfoBase::InfoType type) {
    return type == ValueInfoBase::InfoType::Label || type == ValueInfoBase::InfoType::RepeatLabel;
}

/// Whether the player can change a value of that kind. A row without such a value is confirmed instead.
constexpr bool IsEditable(ValueInfoBase::InfoType type) {
    return type != ValueInfoBase::InfoType::None && type != ValueInfoBase::InfoType::ConstLabel;
}

inline ValueInfoBase::InfoType TypeOf(const ValueInfoBase* info) {
    return info != nullptr ? info->GetType() : ValueInfoBase::InfoType::None;
}

/// A value named by its text or by its number.
struct NamedValue {
    NamedValue(int value = 0) : number(value) {}
    NamedValue(std::string text) : label(std::move(text)) {}
    NamedValue(std::string_view text) : label(text) {}
    NamedValue(const char* text) : label(text) {}

    /// `NoValue` when `info` has no such text.
    int In(const ValueInfoBase& info) const { return label ? info.GetValueFromLabel(*label) : number; }
    /// A text that `info` does not have changes nothing.
    void ApplyTo(ValueInfoBase& info) const { label ? info.SetValue(*label) : info.SetValue(number); }

    std::optional<std::string> label;
    int number = 0;
};

}  // namespace QX_Framework

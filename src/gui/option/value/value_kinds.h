#pragma once

#include "gui/option/gui_option_menu.h"
#include "gui/option/value/value_info_base.h"

namespace QX_Framework {

/// A list of texts, stepped one at a time. Without texts it stands for a row that has no value.
class GUIOptionMenu::ValueInfo : public ValueInfoBase {
public:
    explicit ValueInfo(ValueLabels valueLabels = {}, std::optional<std::string_view> selectLabel = {},
                       bool enableLoop = false);

    using ValueInfoBase::SetValue;
    bool SetValue(bool plus) override { return Step(plus ? 1 : -1); }

protected:
    /// Wraps, or stops at the ends.
    bool Step(int distance);
};

/// One stage of a held arrow.
struct GUIOptionMenu::RepeatOffset {
    int increment = 1;
    /// The next stage begins when the value becomes a multiple of this; 0 for the last stage.
    int range = 0;
};

/// A long list of texts, whose steps grow while an arrow is held.
class GUIOptionMenu::RepeadValueInfo : public ValueInfo {
public:
    RepeadValueInfo(ValueLabels valueLabels, std::optional<std::string_view> selectLabel,
                    std::vector<RepeatOffset> valueOffsetArray, bool enableLoop);

    using ValueInfoBase::SetValue;
    bool SetValue(bool plus) override;

private:
    std::vector<RepeatOffset> _RepeatOffsets;
};

/// One of some texts, which the player cannot change.
class GUIOptionMenu::ConstLabelInfo : public ValueInfoBase {
public:
    ConstLabelInfo(ValueLabels textLabels, std::optional<std::string_view> selectLabel);

    using ValueInfoBase::SetValue;
    bool SetValue(bool /*plus*/) override { return false; }
    int GetValueFromLabel(std::string_view /*valueLabel*/) const override { return NoValue; }
    std::optional<std::string> GetLabelFromValue(int /*value*/) const override { return std::nullopt; }
};

/// A number in a range, stepped by `SliderOffset`. Without texts, the text of a value is its decimal form.
class GUIOptionMenu::SliderInfo : public ValueInfoBase {
public:
    SliderInfo(int minValue, int maxValue, int value);
    SliderInfo(ValueLabels valueLabels, std::optional<std::string_view> selectLabel);

    using ValueInfoBase::SetValue;
    bool SetValue(bool plus) override;
    int GetValueFromLabel(std::string_view valueLabel) const override;
    std::optional<std::string> GetLabelFromValue(int value) const override;

    int GetMinValue() const { return _MinValue; }
    int GetMaxValue() const { return _MaxValue; }

private:
    int _MinValue;
    int _MaxValue;
};

/// Off or on.
class GUIOptionMenu::ToggleInfo : public ValueInfoBase {
public:
    static constexpr int ID_ToggleOff = 0;
    static constexpr int ID_ToggleOn = 1;

    ToggleInfo(std::string_view labelOff, std::string_view labelOn, std::optional<std::string_view> selectLabel);

    using ValueInfoBase::SetValue;
    bool SetValue(bool plus) override { return StepTo(plus ? ID_ToggleOn : ID_ToggleOff); }
    /// Takes only the two ids.
    void SetValue(int value) override;

    const std::string& GetLabelOff() const { return GetValueLabels().front(); }
    const std::string& GetLabelOn() const { return GetValueLabels().back(); }
};

}  // namespace QX_Framework

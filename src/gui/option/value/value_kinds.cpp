#include "gui/option/value/value_kinds.h"

#include <algorithm>
#include <charconv>

namespace QX_Framework {

GUIOptionMenu::ValueInfo::ValueInfo(ValueLabels valueLabels, std::optional<std::string_view> selectLabel,
                                    bool enableLoop)
    : ValueInfoBase(InfoType::Label, std::move(valueLabels), selectLabel) {
    if (GetCount() == 0) _Type = InfoType::None;
    _EnableLoop = enableLoop;
}

bool GUIOptionMenu::ValueInfo::Step(int distance) {
    const int count = GetCount();
    if (count == 0) return false;
    if (!_EnableLoop) return StepTo(std::clamp(_Value + distance, 0, count - 1));
    _Value = ((_Value + distance) % count + count) % count;
    return true;
}

GUIOptionMenu::RepeadValueInfo::RepeadValueInfo(ValueLabels valueLabels, std::optional<std::string_view> selectLabel,
                                                std::vector<RepeatOffset> valueOffsetArray, bool enableLoop)
    : ValueInfo(std::move(valueLabels), selectLabel, enableLoop), _RepeatOffsets(std::move(valueOffsetArray)) {
    if (GetCount() > 0) _Type = InfoType::RepeatLabel;
    if (_RepeatOffsets.empty()) _RepeatOffsets.emplace_back();
}

bool GUIOptionMenu::RepeadValueInfo::SetValue(bool plus) {
    if (std::exchange(RepeatInputFrame(), 0) > RepeatInputFrameMax) RepeatValueIndex() = 0;

    // All rows share the stage, and another row may have more of them.
    const auto reached = static_cast<std::size_t>(RepeatValueIndex());
    const RepeatOffset& stage = _RepeatOffsets[std::min(reached, _RepeatOffsets.size() - 1)];
    const bool changed = Step(plus ? stage.increment : -stage.increment);
    if (reached < _RepeatOffsets.size() && stage.range != 0 && _Value % stage.range == 0) ++RepeatValueIndex();
    return changed;
}

GUIOptionMenu::ConstLabelInfo::ConstLabelInfo(ValueLabels textLabels, std::optional<std::string_view> selectLabel)
    : ValueInfoBase(InfoType::ConstLabel, std::move(textLabels), selectLabel) {
    _IsSelectedInitValue = false;
}

GUIOptionMenu::SliderInfo::SliderInfo(int minValue, int maxValue, int value)
    : ValueInfoBase(InfoType::Slider, {}, std::nullopt), _MinValue(minValue), _MaxValue(maxValue) {
    _Value = value;
}

GUIOptionMenu::SliderInfo::SliderInfo(ValueLabels valueLabels, std::optional<std::string_view> selectLabel)
    : ValueInfoBase(InfoType::Slider, std::move(valueLabels), selectLabel), _MinValue(0), _MaxValue(GetCount() - 1) {}

bool GUIOptionMenu::SliderInfo::SetValue(bool plus) {
    if (plus) return _Value < _MaxValue && StepTo(std::min(_Value + SliderOffset(), _MaxValue));
    return _Value > _MinValue && StepTo(std::max(_Value - SliderOffset(), _MinValue));
}

int GUIOptionMenu::SliderInfo::GetValueFromLabel(std::string_view valueLabel) const {
    if (GetCount() > 0) return ValueInfoBase::GetValueFromLabel(valueLabel);
    int value = 0;
    const char* begin = valueLabel.data();
    const char* end = begin + valueLabel.size();
    const auto read = std::from_chars(begin, end, value);
    return read.ec == std::errc() && read.ptr == end ? value : NoValue;
}

std::optional<std::string> GUIOptionMenu::SliderInfo::GetLabelFromValue(int value) const {
    return GetCount() > 0 ? ValueInfoBase::GetLabelFromValue(value) : std::to_string(value);
}

GUIOptionMenu::ToggleInfo::ToggleInfo(std::string_view labelOff, std::string_view labelOn,
                                      std::optional<std::string_view> selectLabel)
    : ValueInfoBase(InfoType::Toggle, {std::string(labelOff), std::string(labelOn)}, selectLabel) {}

void GUIOptionMenu::ToggleInfo::SetValue(int value) {
    if (value == ID_ToggleOff || value == ID_ToggleOn) _Value = value;
}

}  // namespace QX_Framework

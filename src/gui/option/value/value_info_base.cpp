#include "gui/option/value/value_info_base.h"

#include <algorithm>

namespace QX_Framework {

ValueInfoBase::ValueInfoBase(InfoType type, ValueLabels labels, std::optional<std::string_view> selectLabel)
    : _Type(type), _IsSelectedInitValue(selectLabel.has_value()), _ValueLabels(std::move(labels)) {
    if (selectLabel) _Value = std::max(0, ValueInfoBase::GetValueFromLabel(*selectLabel));
}

void ValueInfoBase::SetValue(std::string_view label) {
    if (const int value = GetValueFromLabel(label); value != NoValue) _Value = value;
}

int ValueInfoBase::GetValueFromLabel(std::string_view valueLabel) const {
    const auto found = std::ranges::find(_ValueLabels, valueLabel);
    return found != _ValueLabels.end() ? static_cast<int>(found - _ValueLabels.begin()) : NoValue;
}

std::optional<std::string> ValueInfoBase::GetLabelFromValue(int value) const {
    if (value < 0 || value >= GetCount()) return std::nullopt;
    return _ValueLabels[static_cast<std::size_t>(value)];
}

}  // namespace QX_Framework

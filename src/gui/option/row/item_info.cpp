#include "gui/option/row/item_info.h"

#include <algorithm>

#include "gui/option/value/value_kinds.h"

namespace QX_Framework {

void GUIMenuItemBase::ItemInfo::SetInfo(const ValueInfoBase* info) {
    _Type = TypeOf(info);
    SetEnable(_Type);
    if (info == nullptr) return;

    _Labels = info->GetValueLabels();
    _EnableLoop = info->GetEnableLoop();
    _Parts.itemLabel->SetActiveArrows(HasArrows(_Type) && _Labels.size() > 1);
    if (const auto* slider = dynamic_cast<const GUIOptionMenu::SliderInfo*>(info)) {
        _Parts.itemSlider->GetSlider().SetRange(slider->GetMinValue(), slider->GetMaxValue());
        _Parts.itemSlider->SetEvent();
    }
    SetValue(info->GetValue());
}

void GUIMenuItemBase::ItemInfo::SetEnable(InfoType type) {
    _Parts.itemLabel->GetNode().SetActive(HasArrows(type) || type == InfoType::ConstLabel);
    _Parts.itemSlider->GetNode().SetActive(type == InfoType::Slider);
    _Parts.itemToggle->GetNode().SetActive(type == InfoType::Toggle);
}

void GUIMenuItemBase::ItemInfo::SetChangeColorValues(std::vector<int> values) {
    _ChangeColorValues = std::move(values);
    CheckColor();
}

const std::string& GUIMenuItemBase::ItemInfo::LabelAt(int value) const {
    static const std::string none;
    return value >= 0 && value < std::ssize(_Labels) ? _Labels[static_cast<std::size_t>(value)] : none;
}

void GUIMenuItemBase::ItemInfo::SetValue(int value) {
    if (ShowsLabel()) {
        _ShownLabel = value;
        _Parts.itemLabel->SetText(LabelAt(value));
        _Parts.itemLabel->ShowArrows(_EnableLoop || value > 0, _EnableLoop || value < std::ssize(_Labels) - 1);
    } else if (_Type == InfoType::Slider) {
        _Parts.itemSlider->GetSlider().SetValueWithoutNotify(value);
        const int shown = GetValue();
        _Parts.itemSlider->GetTextValue().SetText(_Labels.empty() ? std::to_string(shown) : LabelAt(shown));
    } else if (_Type == InfoType::Toggle) {
        _Parts.itemToggle->Show(value != 0, LabelAt(value != 0 ? 1 : 0));
    }
    CheckColor();
}

int GUIMenuItemBase::ItemInfo::GetValue() const {
    if (_Type == InfoType::Toggle) return _Parts.itemToggle->IsOn() ? 1 : 0;
    if (_Type == InfoType::Slider) return _Parts.itemSlider->GetSlider().GetValue();
    if (_Type != InfoType::ConstLabel) return 0;
    const auto found = std::ranges::find(_Labels, LabelAt(_ShownLabel));
    return found != _Labels.end() ? static_cast<int>(found - _Labels.begin()) : 0;
}

void GUIMenuItemBase::ItemInfo::SetSelect(bool selected) {
    SetEnableBackImage(selected);
    if (HasArrows(_Type)) _Parts.itemLabel->SetSelect(selected);
    if (_Type == InfoType::Slider) _Parts.itemSlider->SetSelect(selected);
    if (_Type == InfoType::Toggle) _Parts.itemToggle->SetSelect(selected);
    CheckColor();
}

void GUIMenuItemBase::ItemInfo::SetEnableBackImage(bool enable) {
    _Parts.backImage->SetEnabled(enable && IsEditable(_Type));
}

void GUIMenuItemBase::ItemInfo::SetLockSlider(bool disabled) {
    _Parts.itemSlider->SetLock(disabled);
    _Parts.itemToggle->SetLock(disabled);
}

std::array<AnimationButton*, 2> GUIMenuItemBase::ItemInfo::GetAnimationButtons() const {
    return {&_Parts.itemLabel->GetButtonArrowLeft(), &_Parts.itemLabel->GetButtonArrowRight()};
}

void GUIMenuItemBase::ItemInfo::Calc() {
    if (HasArrows(_Type)) _Parts.itemLabel->Calc();
    if (_Type == InfoType::Slider) _Parts.itemSlider->Calc();
}

bool GUIMenuItemBase::ItemInfo::IsMarkedLabel() const {
    const auto isShown = [this](int value) {
        return value >= 0 && value < std::ssize(_Labels) && LabelAt(value) == LabelAt(_ShownLabel);
    };
    if (_DefaultValue != ValueInfoBase::NoValue) return isShown(_DefaultValue);
    return std::ranges::any_of(_ChangeColorValues, isShown);
}

void GUIMenuItemBase::ItemInfo::CheckColor() {
    if (ShowsLabel()) {
        return _Parts.itemLabel->SetTextColor(IsMarkedLabel() ? ColorDefaultValue : _Parts.itemLabel->GetPlainColor());
    }
    if (_DefaultValue == ValueInfoBase::NoValue) return;

    const bool isDefault = GetValue() == _DefaultValue;
    if (_Type == InfoType::Slider) {
        _Parts.itemSlider->GetTextValue().SetColor(isDefault ? ColorDefaultValue : _Parts.itemSlider->GetPlainColor());
    } else if (_Type == InfoType::Toggle) {
        _Parts.itemToggle->GetText().SetColor(isDefault ? ColorDefaultValue : _Parts.itemToggle->GetPlainColor());
    }
}

void GUIMenuItemBase::ItemLongInfo::SetEnableBackImage(bool enable) {
    const bool wide = HasArrows(GetType());
    _BackImageLong->SetEnabled(enable && wide);
    ItemInfo::SetEnableBackImage(enable && !wide);
}

}  // namespace QX_Framework

#include "gui/option/row/gui_menu_item_base.h"

#include "gui/option/row/item_info.h"

namespace QX_Framework {

std::vector<AnimationButton*> GUIMenuItemBase::GetAnimationButtons() {
    std::vector<AnimationButton*> buttons{&GetButtonLabel()};
    for (const ValueColumn column : ValueColumns) {
        const ItemInfo* value = GetItemInfo(column);
        if (value == nullptr) continue;
        for (AnimationButton* arrow : value->GetAnimationButtons()) buttons.push_back(arrow);
    }
    return buttons;
}

void GUIMenuItemBase::SetValueChangedCallback(std::function<void(ValueColumn)> callback) {
    _ValueChangedCallback = std::move(callback);
}

void GUIMenuItemBase::OnValueChanged(ValueColumn column) const {
    if (_ValueChangedCallback) _ValueChangedCallback(column);
}

void GUIMenuItemBase::SetCaption(const std::string& label, bool hasValue) {
    if (_Caption.arrange) _Caption.arrange(label, hasValue);
    if (_Caption.scrollTextLabel) {
        _Caption.scrollTextLabel->SetText(label);
    } else if (engine::Text* text = GetButtonLabel().GetLabel()) {
        text->SetText(label);
    }
}

}  // namespace QX_Framework

/*
 * Writes captions and numbers into the panel's two lines and hands its buttons to the menu.
 * `SetInfo` goes through `SetValue`, so the stored number and the shown text stay equal.
 */
#include "gui/screen/gui_display_menu_item.h"

namespace QX_Framework {

void GUIDisplayMenuItem::ValueItem::SetInfo(const ValueInfo& info) {
    _LabelText->SetText(info.label + "：");
    SetValue(info.value);
}

void GUIDisplayMenuItem::ValueItem::SetValue(int value) {
    _Value = value;
    _ValueText->SetText(std::to_string(value));
}

GUIDisplayMenuItem::GUIDisplayMenuItem(const Parts& parts)
    : _Parts(parts), _ParameterName_Frame(parts.frameAnimator.GetFirstParameterName(engine::Animator::Type::Trigger)) {}

std::array<AnimationButton*, 6> GUIDisplayMenuItem::GetAnimationButtons() const {
    // The binding follows the member order of `ConfigButtons`.
    const auto& [up, down, left, right] = _Parts.buttonsConfig;
    return {&_Parts.buttonChange, &_Parts.buttonReset, &up, &down, &left, &right};
}

}  // namespace QX_Framework

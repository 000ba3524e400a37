/*
 * Passes clicks and cancels to optional callbacks before the base control handles them, so the
 * menu's state has already changed when the control reacts. An unset callback is skipped.
 */
#include "gui/slots/profile_setting_items.h"

namespace QX_Framework {

void TextDropdownCustom::OnPointerClick(const engine::PointerEvent& event) {
    if (PointerClickAction) PointerClickAction(event);
    Dropdown::OnPointerClick(event);
}

void TextDropdownCustom::OnCancel() {
    if (CancelAction) CancelAction();
    Dropdown::OnCancel();
}

void TextInputFieldCustom::OnPointerClick(const engine::PointerEvent& event) {
    if (PointerClickAction) PointerClickAction(event);
    TextField::OnPointerClick(event);
}

}  // namespace QX_Framework

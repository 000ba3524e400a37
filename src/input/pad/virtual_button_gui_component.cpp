/*
 * Lets a control be hidden without deactivating its node, and holds a forced pressed look against
 * the base button's own state changes.
 */
#include "input/pad/virtual_button_gui_component.h"

namespace QX_Framework {

void VirtualButtonGuiCompornent::SetVisible(bool visible) {
    _Image->SetEnabled(visible);
    for (const auto& child : GetNode().GetChildren()) child->SetActive(visible);
}

void VirtualButtonGuiCompornent::SetPressDisplay(bool isPress) {
    // The base is called directly because the override would still answer Pressed while the old
    // flag is set, and the look could not be released.
    Button::DoStateTransition(isPress ? SelectionState::Pressed : SelectionState::Normal, false);
    _IsOverridePressDisplay = isPress;
}

void VirtualButtonGuiCompornent::DoStateTransition(SelectionState state, bool instant) {
    if (_IsOverridePressDisplay) {
        Button::DoStateTransition(SelectionState::Pressed, false);
    } else {
        Button::DoStateTransition(state, instant);
    }
}

void VirtualButtonGuiCompornent::InstantClearState() {
    Button::InstantClearState();
    // Clearing drops the pressed look, so a forced one is put back at once.
    if (_IsOverridePressDisplay) Button::DoStateTransition(SelectionState::Pressed, true);
}

}  // namespace QX_Framework

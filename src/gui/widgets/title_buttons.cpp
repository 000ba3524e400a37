/*
 * Hands clicks on the login and news buttons to callbacks, and swaps the login button's frame
 * sprite as a pointer enters and leaves.
 */
#include "gui/widgets/title_buttons.h"

namespace QX_Framework {

void LoginButton::SetSelect(bool isSelected) {
    _Parts.image.SetSprite(isSelected ? _Parts.selectedFrameSprite : _Parts.normalFrameSprite);
}

void LoginButton::SetPointerClickAction(std::function<void()> callback) {
    _Parts.eventTrigger.CallOnClick(std::move(callback));
    // Both hover handlers capture this, so the button must live as long as the trigger can call
    // them.
    _Parts.eventTrigger.SetPointerEnterAction([this](const engine::PointerEvent&) { SetSelect(true); });
    _Parts.eventTrigger.SetPointerExitAction([this](const engine::PointerEvent&) { SetSelect(false); });
}

void WebViewButton::SetPointerClickAction(std::function<void()> callback) {
    _EventTrigger->CallOnClick(std::move(callback));
}

}  // namespace QX_Framework

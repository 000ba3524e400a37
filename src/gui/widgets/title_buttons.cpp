#include "gui/widgets/title_buttons.h"

namespace QX_Framework {
namespace {

void CallOnClick(GUIEventTrigger& trigger, std::function<void()> callback) {
    trigger.SetPointerClickAction([callback = std::move(callback)](const engine::PointerEvent&) {
        if (callback) callback();
    });
}

}  // namespace

void LoginButton::SetSelect(bool isSelected) {
    _Parts.image.SetSprite(isSelected ? _Parts.selectedFrameSprite : _Parts.normalFrameSprite);
}

void LoginButton::SetPointerClickAction(std::function<void()> callback) {
    CallOnClick(_Parts.eventTrigger, std::move(callback));
    _Parts.eventTrigger.SetPointerEnterAction([this](const engine::PointerEvent&) { SetSelect(true); });
    _Parts.eventTrigger.SetPointerExitAction([this](const engine::PointerEvent&) { SetSelect(false); });
}

void WebViewButton::SetPointerClickAction(std::function<void()> callback) {
    CallOnClick(*_EventTrigger, std::move(callback));
}

}  // namespace QX_Framework

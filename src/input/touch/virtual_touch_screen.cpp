/*
 * Rewrites the touch slots on each step from the device's list or, with touch off, leaves them to
 * the mouse.
 */
#include "input/touch/virtual_touch_screen.h"

#include "engine/devices/input.h"

namespace QX_Framework {
namespace {

TouchPhase PhaseOf(const engine::Touch& touch) {
    if (touch.IsOver()) return TouchPhase::End;
    return touch.phase == engine::TouchPhase::Began ? TouchPhase::Start : TouchPhase::Down;
}

}  // namespace

void VirtualTouchScreen::Calc() {
    if (_UseTouch) {
        InputTouches();
    } else {
        InputMouse();
    }
}

void VirtualTouchScreen::InputTouches() {
    const auto touches = engine::GetInput().GetTouches();
    for (std::size_t index = 0; index < _Touches.size(); ++index) {
        InputWrapper::TouchState& slot = _Touches[index];
        if (index < touches.size()) {
            slot = {PhaseOf(touches[index]), touches[index].position};
        } else {
            // A held slot with no touch left gets one step of End before None, so its release is
            // seen even when the list simply shrinks. The last position stays.
            const bool wasHeld = slot.phase == TouchPhase::Start || slot.phase == TouchPhase::Down;
            slot.phase = wasHeld ? TouchPhase::End : TouchPhase::None;
        }
    }
}

}  // namespace QX_Framework

/*
 * Feeds the left mouse button into touch slot 0, so code that reads touches also works with a
 * mouse.
 */
#include "input/model/touch_screen.h"

#include "engine/devices/input.h"

namespace QX_Framework {
namespace {

TouchPhase MousePhase(const engine::Input& input) {
    // Start has to be asked first, since a fresh press can also read as held.
    if (input.GetMouseButtonDown()) return TouchPhase::Start;
    if (input.GetMouseButton()) return TouchPhase::Down;
    return input.GetMouseButtonUp() ? TouchPhase::End : TouchPhase::None;
}

}  // namespace

void InputWrapper::TouchScreen::InputMouse() {
    const engine::Input& input = engine::GetInput();
    _Touches.front() = {MousePhase(input), input.GetMousePosition()};
}

}  // namespace QX_Framework

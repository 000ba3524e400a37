/*
 * Steps a set of pads and their touch screen and answers reads from the slot asked for. An empty
 * slot is skipped by Term and Calc and read as an idle constant, so callers need no null checks.
 */
#include "input/model/controller_manager.h"

namespace QX_Framework {
namespace {

// These have static lifetime because the getters return references to them.
constexpr InputWrapper::ButtonState IdleButton;
constexpr InputWrapper::TouchState IdleTouch;

}  // namespace

void InputWrapper::ControllerManager::Term() {
    for (const auto& pad : _Controllers) {
        if (pad) pad->Term();
    }
    if (_TouchScreen) _TouchScreen->Term();
}

void InputWrapper::ControllerManager::Calc() {
    for (const auto& pad : _Controllers) {
        if (pad) pad->Calc();
    }
    if (_TouchScreen) _TouchScreen->Calc();
}

const InputWrapper::ButtonState& InputWrapper::ControllerManager::GetButton(PadID id, PadButton btn) const {
    // The reference is live: it changes with the next Calc and ends with the pad.
    return _Controllers[id] ? _Controllers[id]->Buttons()[btn] : IdleButton;
}

const InputWrapper::ButtonState& InputWrapper::ControllerManager::GetDirection(PadID id, PadAxis axis) const {
    return _Controllers[id] ? _Controllers[id]->Directions()[axis] : IdleButton;
}

const InputWrapper::TouchState& InputWrapper::ControllerManager::GetTouch(int index) const {
    return _TouchScreen ? _TouchScreen->Touches().at(index) : IdleTouch;
}

int InputWrapper::ControllerManager::CountTouches(TouchPhase phase) const {
    int count = 0;
    // Without a touch screen each index reads the same idle touch, so the count is 0 or TouchMax.
    for (int index = 0; index < TouchScreen::TouchMax; ++index) count += GetTouch(index).phase == phase;
    return count;
}

bool InputWrapper::ControllerManager::IsConnectedPad(PadID id) const {
    return _Controllers[id] && _Controllers[id]->IsConnected();
}

void InputWrapper::ControllerManager::SetRapidSpeed(PadID id, PadButton btn, int speed) {
    // For an empty slot the speed is dropped, not kept for a pad created later.
    if (_Controllers[id]) _Controllers[id]->SetRapidSpeed(btn, speed);
}

}  // namespace QX_Framework

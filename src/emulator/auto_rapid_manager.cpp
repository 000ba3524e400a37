/*
 * Runs a frame counter for each enabled toggle and turns it into press and release triggers that
 * last one frame. Init creates the toggles of the supported buttons, ChangeAutoRapid sets one up,
 * and Calc advances them; the queries only read what the last Calc left behind.
 */
#include "emulator/auto_rapid_manager.h"

#include "input/input_wrapper.h"

namespace QX_Application {
namespace {

constexpr int FramesPerSecond = 60;

// A new toggle has a counter of 0, so it fires on its first step. With an interval of 4 it fires
// in steps 1, 5 and 9 and releases in steps 2, 6 and 10. With an interval of 1 or 0 it fires in
// each step and gives no release.
void Advance(AutoRapidManager::ButtonState& state) {
    const bool fires = --state._FrameCounter <= 0;
    // Reads the press of the previous step, so it must come before that flag is overwritten.
    state._ReleaseTrigger = !fires && state._PressTrigger;
    state._PressTrigger = fires;
    if (fires) state._FrameCounter = static_cast<float>(state._Interval);
}

}  // namespace

void AutoRapidManager::SetInitParamSuppurtButton(int id, bool support) {
    if (IsKnown(id)) _SupportButtons[id] = support;
}

// Support set after this call has no effect on the toggles until Init runs again, which also
// switches all of them off.
void AutoRapidManager::Init() {
    for (auto& states : _ButtonStates) {
        for (int id = 0; id < MorvaneButton::Num; ++id) {
            states[id] = _SupportButtons[id] ? std::optional(ButtonState{}) : std::nullopt;
        }
    }
}

void AutoRapidManager::Calc() {
    for (auto& states : _ButtonStates) {
        for (auto& state : states) {
            if (state && state->_Enable) Advance(*state);
        }
    }
}

AutoRapidManager::ButtonState AutoRapidManager::GetState(PadID pad, int id) const {
    return IsKnown(id) ? _ButtonStates[pad][id].value_or(ButtonState{}) : ButtonState{};
}

bool AutoRapidManager::IsPressTrigger(PadID pad, int id, PadButton padButton) const {
    const ButtonState state = GetState(pad, id);
    return state._PadButton == padButton && state._PressTrigger;
}

bool AutoRapidManager::IsReleaseTrigger(PadID pad, int id, PadButton padButton) const {
    const ButtonState state = GetState(pad, id);
    return state._PadButton == padButton && state._ReleaseTrigger;
}

// Replaces the whole state, so counter and triggers start afresh, and switching off during a press
// gives no release trigger. The division drops the remainder: speed 15 gives 4 frames, while 25
// gives 2 and so really fires 30 times a second.
void AutoRapidManager::ChangeAutoRapid(PadID pad, int id, bool enable, int rapidSpeed, PadButton padButton) {
    if (!IsKnown(id) || !_ButtonStates[pad][id]) return;
    const bool on = enable && rapidSpeed > 0;
    _ButtonStates[pad][id] = ButtonState{._Enable = on,
                                         ._RapidSpeed = rapidSpeed,
                                         ._Interval = on ? FramesPerSecond / rapidSpeed : 0,
                                         ._PadButton = on ? padButton : PadButton::None};
}

void AutoRapidManager::SetRapidCancel(bool player1, bool player2) {
    if (!player1) CancelRapid(PadID::Pad1);
    if (!player2) CancelRapid(PadID::Pad2);
}

void AutoRapidManager::CancelRapid(PadID pad) {
    for (int id = 0; id < MorvaneButton::Num; ++id) {
        if (!IsEnable(pad, id)) continue;
        // The display must be cleared first, since ChangeAutoRapid resets the pad button that is
        // read here.
        InputWrapper::Instance().SetButtonDisplayVirtualPad(pad, GetPadButton(pad, id), false);
        ChangeAutoRapid(pad, id, false, 0, PadButton::None);
    }
}

}  // namespace QX_Application

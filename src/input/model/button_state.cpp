/*
 * Turns a raw pressed flag into per-frame edges, key repeats and rapid-fire pulses. Calc compares
 * the flag with that of the step before, so the source must call SetPress first. The rapid-fire
 * step comes last because it starts and stops on the edges just found.
 */
#include "input/model/button_state.h"

namespace QX_Framework {

void InputWrapper::ButtonState::Init() {
    _IsPress = _IsPressPrev = _IsRelease = _IsRepeat = _IsDown = _IsRapid = _IsRapidPress = false;
    _Position = {0, 0};
    _RepeatTimer = 0;
    // No release edge will come to stop a running cycle.
    if (_RapidInfo) _RapidInfo->Phase = RapidPhase::End;
}

void InputWrapper::ButtonState::Calc(float elapsedSeconds) {
    _IsDown = _IsPress && !_IsPressPrev;
    _IsRelease = !_IsPress && _IsPressPrev;
    if (_IsPress && _IsPressPrev) {
        _IsRepeat = StepRepeatTimer(elapsedSeconds);
    } else {
        _IsRepeat = _IsDown;
        _RepeatTimer = 0;
    }
    _IsPressPrev = _IsPress;
    if (_RapidInfo) StepRapid(*_RapidInfo);
}

void InputWrapper::ButtonState::SetRapidSpeed(int speed) {
    _RapidSpeed = speed;
    if (speed < 2) return;
    // Speed 15 gives 60 / 15 = 4 frames; the division rounds down, so 7 gives 8.
    _RapidInterval = 60 / speed;
    _RapidInfo = RapidInfo{};
}

bool InputWrapper::ButtonState::StepRepeatTimer(float elapsedSeconds) {
    _RepeatTimer += elapsedSeconds;
    // The first repeat comes at 0.5 + 0.1 = 0.6 s; going back to 0.5 then leaves 0.1 s to the
    // next.
    if (_RepeatTimer - RepeatStay < RepeatInterval) return false;
    _RepeatTimer = RepeatStay;
    return true;
}

void InputWrapper::ButtonState::StepRapid(RapidInfo& rapid) {
    if (_IsRelease) rapid.Phase = RapidPhase::End;
    if (_IsDown) rapid.Phase = RapidPhase::Start;

    switch (rapid.Phase) {
    case RapidPhase::None:
        break;
    case RapidPhase::Start:
        _IsRapid = _IsRapidPress = true;
        rapid = {0, RapidPhase::Rapid};
        break;
    case RapidPhase::Rapid:
        // With an interval of 4, frames 1 to 3 after the press set only _IsRapidPress; frame 4 is
        // the pulse and restarts the count.
        _IsRapid = ++rapid.FrameCounter == _RapidInterval;
        _IsRapidPress = !_IsRapid;
        if (_IsRapid) rapid.FrameCounter = 0;
        break;
    case RapidPhase::End:
        _IsRapid = _IsRapidPress = false;
        break;
    }
}

}  // namespace QX_Framework

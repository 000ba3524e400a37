#pragma once

#include "input/model/button_state.h"
#include "input/model/joystick.h"

namespace QX_Framework {

/// The base of every pad. A derived `Calc` writes the raw states from its device and then calls this one.
class InputWrapper::Controller {
public:
    static constexpr float StickDeadZone = 0.7F;

    virtual ~Controller() = default;

    virtual void Init(int id);
    virtual void Term() {}
    virtual void Calc();

    /// A button that is still held afterwards counts as a fresh press; one that is not gives no release.
    void ResetInput();
    void SetRapidSpeed(PadButton btn, int speed) { _Buttons[btn].SetRapidSpeed(speed); }

    PadID ID() const { return _ID; }
    const PerId<PadButton, ButtonState>& Buttons() const { return _Buttons; }
    const PerId<PadAxis, ButtonState>& Directions() const { return _Directions; }
    bool IsConnected() const { return _IsConnected; }
    void SetConnected(bool connected) { _IsConnected = connected; }

protected:
    /// Clears every button's raw state and deflection; the next step reports the releases.
    void ReleaseButtons();
    /// Writes the raw states from the joystick that has this pad's number.
    void InputJoystick(const JoystickMap& map);
    /// Holds the button also if `held`.
    void AddPress(PadButton btn, bool held) { _Buttons[btn].SetPress(_Buttons[btn].IsPress() || held); }

    PerId<PadButton, ButtonState> _Buttons{};

private:
    void SetDirections();

    PadID _ID = PadID::Pad1;
    PerId<PadAxis, ButtonState> _Directions{};
    bool _IsConnected = false;
};

}  // namespace QX_Framework

/*
 * Turns the raw input of one pad into button and direction states. A derived pad writes its
 * buttons, through InputJoystick for instance, and then calls Calc, which steps buttons and
 * directions and finally merges the direction buttons with the left stick.
 */
#include "input/model/controller.h"

#include "engine/base/time.h"

namespace QX_Framework {

void InputWrapper::Controller::Init(int id) {
    _ID = static_cast<PadID>(id);
    ResetInput();
}

void InputWrapper::Controller::Calc() {
    const float elapsed = engine::DeltaTime();
    for (ButtonState& button : _Buttons) button.Calc(elapsed);
    for (ButtonState& direction : _Directions) direction.Calc(elapsed);
    // This follows the directions' own step, so a new hold shows in IsPress now and in IsDown one
    // step later.
    SetDirections();
}

void InputWrapper::Controller::ResetInput() {
    for (ButtonState& button : _Buttons) button.Init();
    for (ButtonState& direction : _Directions) direction.Init();
}

void InputWrapper::Controller::ReleaseButtons() {
    for (ButtonState& button : _Buttons) {
        // The previous state is kept, unlike in ResetInput, and that is what yields the release
        // edge.
        button.SetPress(false);
        button.SetPosition({0, 0});
    }
}

void InputWrapper::Controller::InputJoystick(const JoystickMap& map) {
    const Joystick joystick{static_cast<int>(_ID)};
    const auto deflection = [&](JoystickMap::Stick stick) {
        // Vertical is negated to make up positive, as SetDirections expects.
        return engine::Vec2(joystick.GetAxis(stick.horizontal), -joystick.GetAxis(stick.vertical));
    };
    for (const JoystickMap::Binding& binding : map.bindings) {
        _Buttons[binding.button].SetPress(binding.IsHeld(joystick));
    }
    _Buttons[PadButton::StickL].SetPosition(deflection(map.left));
    if (map.right) _Buttons[PadButton::StickR].SetPosition(deflection(*map.right));
    // Copied after the loop, so that both follow this frame's bindings.
    _Buttons[PadButton::Submit].SetPress(_Buttons[map.submit].IsPress());
    _Buttons[PadButton::Cancel].SetPress(_Buttons[map.cancel].IsPress());
}

void InputWrapper::Controller::SetDirections() {
    const engine::Vec2 stick = _Buttons[PadButton::StickL].Position();
    // Exactly 0.7 holds nothing; a stick at (0.8, 0.8) holds Up and Right together.
    _Directions[PadAxis::Up].SetPress(_Buttons[PadButton::Up].IsPress() || stick.y > StickDeadZone);
    _Directions[PadAxis::Down].SetPress(_Buttons[PadButton::Down].IsPress() || stick.y < -StickDeadZone);
    _Directions[PadAxis::Left].SetPress(_Buttons[PadButton::Left].IsPress() || stick.x < -StickDeadZone);
    _Directions[PadAxis::Right].SetPress(_Buttons[PadButton::Right].IsPress() || stick.x > StickDeadZone);
}

}  // namespace QX_Framework

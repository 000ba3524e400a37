/*
 * Polls the engine for one joystick's buttons and axes, and decides whether a map's binding is
 * held from the sign or size of its axis.
 */
#include "input/model/joystick.h"

#include <cmath>

#include "engine/devices/input.h"

namespace QX_Framework {

bool Joystick::IsHeld(int button) const {
    return button >= 0 && button < engine::JoystickButtonCount &&
           engine::GetInput().GetKey(engine::JoystickButton(index, button));
}

float Joystick::GetAxis(int axis) const {
    return engine::GetInput().GetAxis(engine::AxisNameOf(index, axis));
}

bool JoystickMap::Binding::IsHeld(Joystick joystick) const {
    switch (source) {
    case Source::Button:
        return joystick.IsHeld(number);
    case Source::AxisPlus:
        return joystick.GetAxis(number) > 0;
    case Source::AxisMinus:
        return joystick.GetAxis(number) < 0;
    case Source::AxisMoved:
        // Either direction counts: -0.5 reads as held, while 0.0005 is taken as rest.
        return std::abs(joystick.GetAxis(number)) > 0.001F;
    }
    return false;
}

}  // namespace QX_Framework

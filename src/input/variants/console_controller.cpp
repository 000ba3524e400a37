/*
 * Describes the consoles' joystick as one table that their controllers share, and hands it to the
 * common joystick reader.
 */
#include "input/variants/console_controller.h"

namespace QX_Framework {
namespace {

using enum JoystickMap::Source;

// Opposite directions share an axis and differ only in sign, so a changed axis number has to
// change in both rows.
constexpr JoystickMap::Binding Bindings[] = {
    {PadButton::A, Button, 1},       {PadButton::B, Button, 0},       {PadButton::X, Button, 3},
    {PadButton::Y, Button, 2},       {PadButton::Up, AxisPlus, 7},    {PadButton::Down, AxisMinus, 7},
    {PadButton::Right, AxisPlus, 6}, {PadButton::Left, AxisMinus, 6}, {PadButton::L1, Button, 4},
    {PadButton::R1, Button, 5},      {PadButton::L2, AxisMoved, 8},   {PadButton::R2, AxisMoved, 3},
    {PadButton::StickL, Button, 8},  {PadButton::StickR, Button, 9},  {PadButton::Start, Button, 7},
    {PadButton::Select, Button, 6},
};

}  // namespace

// Only submit and cancel vary: A and B for `PS4Controller`, the reverse for `PS5Controller`.
void ConsoleController::InputController() {
    InputJoystick({.bindings = Bindings,
                   .left = {1, 2},
                   .right = JoystickMap::Stick{4, 5},
                   .submit = _Submit,
                   .cancel = _Cancel});
}

}  // namespace QX_Framework

/*
 * Feeds each pad from the joystick of its number and pad 1 from the keyboard as well. Each step
 * clears the buttons, adds what the sources hold down and then runs the base controller's step on
 * the result.
 */
#include "input/variants/pc_controller.h"

#include <utility>

#include "engine/devices/input.h"

namespace QX_Framework {
namespace {

using engine::KeyCode;
using enum JoystickMap::Source;

// A key may stand in several rows: Return presses R1, Select and Submit together.
constexpr std::pair<PadButton, KeyCode> Keys[] = {
    {PadButton::A, engine::KeyOf('d')},      {PadButton::B, engine::KeyOf('s')},
    {PadButton::X, engine::KeyOf('w')},      {PadButton::Y, engine::KeyOf('a')},
    {PadButton::Up, KeyCode::UpArrow},       {PadButton::Down, KeyCode::DownArrow},
    {PadButton::Right, KeyCode::RightArrow}, {PadButton::Left, KeyCode::LeftArrow},
    {PadButton::L1, KeyCode::RightAlt},      {PadButton::R1, KeyCode::Return},
    {PadButton::Start, KeyCode::Escape},     {PadButton::Select, KeyCode::Return},
    {PadButton::Submit, KeyCode::Return},    {PadButton::Cancel, KeyCode::Backspace},
};

constexpr JoystickMap::Binding Bindings[] = {
    {PadButton::A, Button, 2},       {PadButton::B, Button, 1},       {PadButton::X, Button, 3},
    {PadButton::Y, Button, 0},       {PadButton::Up, AxisPlus, 8},    {PadButton::Down, AxisMinus, 8},
    {PadButton::Right, AxisPlus, 7}, {PadButton::Left, AxisMinus, 7}, {PadButton::L1, Button, 4},
    {PadButton::R1, Button, 5},      {PadButton::L2, AxisPlus, 4},    {PadButton::R2, AxisPlus, 5},
    {PadButton::StickL, Button, 10}, {PadButton::StickR, Button, 11}, {PadButton::Start, Button, 9},
    {PadButton::Select, Button, 13},
};
constexpr JoystickMap Map = {.bindings = Bindings, .left = {1, 2}, .right = JoystickMap::Stick{3, 6}};

/// Free places at the end of the list do not count.
int CountJoysticks() {
    const auto& names = engine::GetInput().GetJoystickNames();
    // Gaps before the last named joystick still count, so later ones keep their numbers: an empty
    // name followed by a named one gives 2.
    auto count = std::ssize(names);
    while (count > 0 && names[count - 1].empty()) --count;
    return static_cast<int>(count);
}

}  // namespace

void PCController::Calc() {
    const int joysticks = CountJoysticks();
    const bool hasJoystick = static_cast<int>(ID()) < joysticks;
    // While other joysticks remain, a pad beyond the count keeps its last connected state.
    if (hasJoystick || joysticks == 0) SetConnected(hasJoystick);
    // Pad 1 goes on without a joystick because the keyboard can still drive it.
    if (!hasJoystick && ID() != PadID::Pad1) return;

    // Releasing must come first, as it would wipe the presses added below.
    ReleaseButtons();
    if (hasJoystick) InputJoystick(Map);
    if (ID() == PadID::Pad1) AddKeyboard();
    Controller::Calc();
}

void PCController::AddKeyboard() {
    for (const auto& [button, key] : Keys) AddPress(button, engine::GetInput().GetKey(key));
    // Without a joystick, only the table's Return and Backspace give Submit and Cancel.
    if (!IsConnected()) return;
    AddPress(PadButton::Submit, _Buttons[PadButton::A].IsPress());
    AddPress(PadButton::Cancel, _Buttons[PadButton::B].IsPress());
}

}  // namespace QX_Framework

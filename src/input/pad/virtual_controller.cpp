/*
 * Steps one pad from a single source per frame: a connected controller if controllers are enabled,
 * otherwise the on-screen pad for pad 1. `Calc` releases the buttons, lets that source press them
 * again, adds the Back key on pad 1 and then hands over to the base class. A controller is read
 * through its configuration, or through the default map if it has none.
 */
#include "input/pad/virtual_controller.h"

#include "engine/base/time.h"
#include "engine/devices/input.h"
#include "input/pad/virtual_controller_manager.h"

namespace QX_Framework {
namespace {

using enum JoystickMap::Source;

// The directional buttons come from the two signs of an axis: axis 6 below zero is Up and above
// zero is Down.
constexpr JoystickMap::Binding DefaultBindings[] = {
    {PadButton::A, Button, 13},      {PadButton::B, Button, 1},       {PadButton::X, Button, 2},
    {PadButton::Y, Button, 0},       {PadButton::Up, AxisMinus, 6},   {PadButton::Down, AxisPlus, 6},
    {PadButton::Left, AxisMinus, 5}, {PadButton::Right, AxisPlus, 5}, {PadButton::L1, Button, 3},
    {PadButton::R1, Button, 14},     {PadButton::L2, AxisPlus, 13},   {PadButton::R2, AxisPlus, 12},
    {PadButton::StickL, Button, 11}, {PadButton::StickR, Button, 10}, {PadButton::Start, Button, 7},
    {PadButton::Select, Button, 8},
};
constexpr JoystickMap DefaultMap = {.bindings = DefaultBindings, .left = {1, 2}};

}  // namespace

VirtualController::~VirtualController() {
    // The pad's nodes hang below the persistent root, so they would outlive this object. After
    // `Term` the handles are empty and this does nothing.
    DestroyVirtualPad();
}

void VirtualController::Init(int id) {
    Controller::Init(id);
    // The other pads have no on-screen pad, so none is built for them.
    if (ID() == PadID::Pad1) FollowDisplayDirection();
}

void VirtualController::Term() {
    DestroyVirtualPad();
    Controller::Term();
}

void VirtualController::Calc() {
    // Switching controllers off counts the same as unplugging them.
    const bool isDriven = IsConnected() && VirtualControllerManager::EnableBluetoothPad();
    // Nothing else would let go of what the controller held last.
    if (_IsDriven && !isDriven) ResetInput();
    _IsDriven = isDriven;
    // The other pads have no second source, so without a controller they are not stepped at all.
    if (!isDriven && ID() != PadID::Pad1) return;

    // A source may press nothing, as a hidden on-screen pad does; the buttons then stay released
    // instead of keeping the last frame's state.
    ReleaseButtons();
    if (isDriven) {
        InputController();
    } else {
        InputVirtualButton();
    }
    // This has to follow the source, which sets Cancel outright, whereas the Back key only adds to
    // it.
    if (ID() == PadID::Pad1) InputBackButton();
    Controller::Calc();
}

void VirtualController::SetJoystickIndex(int index) {
    _JoystickIndex = index;
    SetConfigOffset(index);
}

void VirtualController::InputController() {
    if (_Config) {
        InputConfiguredJoystick(_Config->Config);
    } else {
        InputJoystick(DefaultMap);
    }
}

void VirtualController::InputConfiguredJoystick(const VirtualControllerConfig::ControllerConfig& map) {
    const auto held = [&](int button) { return _ConfigJoystick.IsHeld(button); };
    const auto engaged = [&](Axis half) { return _ConfigJoystick.GetEngaged(half); };
    // A button number of -1 means that the trigger is an axis, and the slightest pull then counts
    // as pressed. With any other number the axis is ignored.
    const auto pulled = [&](int button, Axis half) { return button != -1 ? held(button) : engaged(half) > 0; };

    _Buttons[PadButton::A].SetPress(held(map.ButtonD));
    _Buttons[PadButton::B].SetPress(held(map.ButtonB));
    _Buttons[PadButton::X].SetPress(held(map.ButtonC));
    _Buttons[PadButton::Y].SetPress(held(map.ButtonA));
    _Buttons[PadButton::Up].SetPress(engaged(map.DpadUp) > 0);
    _Buttons[PadButton::Down].SetPress(engaged(map.DpadDown) > 0);
    _Buttons[PadButton::Left].SetPress(engaged(map.DpadLeft) > 0);
    _Buttons[PadButton::Right].SetPress(engaged(map.DpadRight) > 0);
    _Buttons[PadButton::L1].SetPress(held(map.ButtonL1));
    _Buttons[PadButton::L2].SetPress(pulled(map.ButtonL2, map.AxisL2));
    _Buttons[PadButton::R1].SetPress(held(map.ButtonR1));
    _Buttons[PadButton::R2].SetPress(pulled(map.ButtonR2, map.AxisR2));
    _Buttons[PadButton::Start].SetPress(held(map.ButtonOption));
    _Buttons[PadButton::Submit].SetPress(held(map.ButtonA));
    _Buttons[PadButton::Cancel].SetPress(held(map.ButtonB));
    // Opposite halves cancel out. Right 0.75 with left 0 gives x = 0.75, and down 1 with up 0
    // gives y = -1, so up is positive.
    _Buttons[PadButton::StickL].SetPosition(
        {engaged(map.StickRight) - engaged(map.StickLeft), engaged(map.StickUp) - engaged(map.StickDown)});
}

void VirtualController::InputBackButton() {
    _BackButton.SetPress(engine::GetInput().GetKey(engine::KeyCode::Escape));
    // The Back key has a state of its own, stepped here, so that it can be told apart from other
    // causes of Cancel.
    _BackButton.Calc(engine::DeltaTime());
    AddPress(PadButton::Cancel, _BackButton.IsPress());
}

}  // namespace QX_Framework

/*
 * Turns SDL's joystick and game controller input into numbered buttons and axes at the engine's
 * joystick positions. Handle opens and closes devices and passes on button changes as events
 * arrive, while ReadAxes polls the sticks, triggers and pads of the open slots, so complete input
 * needs both. A slot holds the raw joystick and, if SDL knows the layout, a game controller too.
 * When that second handle is present the fixed tables give the numbers, otherwise the device's own
 * numbering is used.
 */
#include "host/desktop/controllers.h"

#include <cmath>

#include "host/keyboard_joystick.h"

namespace host {
namespace {

// The directional pad is left out because ReadKnown reports it as two axes. Handle ignores a
// button that has no entry here.
constexpr std::pair<SDL_GameControllerButton, int> KnownButtons[] = {
    {SDL_CONTROLLER_BUTTON_Y, 0},          {SDL_CONTROLLER_BUTTON_B, 1},
    {SDL_CONTROLLER_BUTTON_X, 2},          {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 3},
    {SDL_CONTROLLER_BUTTON_START, 7},      {SDL_CONTROLLER_BUTTON_BACK, 8},
    {SDL_CONTROLLER_BUTTON_GUIDE, 9},      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 10},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 11}, {SDL_CONTROLLER_BUTTON_MISC1, 12},
    {SDL_CONTROLLER_BUTTON_A, 13},         {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 14},
    {SDL_CONTROLLER_BUTTON_PADDLE1, 15},   {SDL_CONTROLLER_BUTTON_PADDLE2, 16},
    {SDL_CONTROLLER_BUTTON_PADDLE3, 17},   {SDL_CONTROLLER_BUTTON_PADDLE4, 18},
    {SDL_CONTROLLER_BUTTON_TOUCHPAD, 19},
};

// Numbers 5 and 6 are skipped, as they belong to the directional pad.
constexpr std::pair<SDL_GameControllerAxis, int> KnownAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, 1},  {SDL_CONTROLLER_AXIS_LEFTY, 2},         {SDL_CONTROLLER_AXIS_RIGHTX, 3},
    {SDL_CONTROLLER_AXIS_RIGHTY, 4}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 12}, {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 13},
};

constexpr int PadAcrossAxis = 5;
constexpr int PadDownAxis = 6;
/// The pads take any value but 0 for a press, so a stick or trigger at rest must read exactly that.
constexpr float DeadZone = 0.19F;
// Controllers take only the positions after the keyboard's joystick, so the two never write to the
// same one.
constexpr int FirstPosition = KeyboardJoystickMap.joystick + 1;

float Deflection(int raw) {
    const float value = static_cast<float>(raw) / SDL_JOYSTICK_AXIS_MAX;
    // What lies beyond the dead zone is stretched over the full range, so the value grows from 0
    // instead of jumping to 0.19. An input of 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and 1 stays
    // 1.
    return std::abs(value) <= DeadZone ? 0 : (value - std::copysign(DeadZone, value)) / (1 - DeadZone);
}

// Opposite directions held together cancel out to 0.
float Direction(bool negative, bool positive) {
    return (positive ? 1.0F : 0.0F) - (negative ? 1.0F : 0.0F);
}

void ReadKnown(SDL_GameController* controller, int position, engine::Input& input) {
    for (const auto& [axis, number] : KnownAxes) {
        input.SetAxis(position, number, Deflection(SDL_GameControllerGetAxis(controller, axis)));
    }
    const auto held = [controller](auto button) { return SDL_GameControllerGetButton(controller, button) != 0; };
    input.SetAxis(position, PadAcrossAxis,
                  Direction(held(SDL_CONTROLLER_BUTTON_DPAD_LEFT), held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)));
    input.SetAxis(position, PadDownAxis,
                  Direction(held(SDL_CONTROLLER_BUTTON_DPAD_UP), held(SDL_CONTROLLER_BUTTON_DPAD_DOWN)));
}

void ReadUnknown(SDL_Joystick* joystick, int position, engine::Input& input) {
    for (int axis = 0; axis < SDL_JoystickNumAxes(joystick); ++axis) {
        int value = SDL_JoystickGetAxis(joystick, axis);
        // Beyond the first stick, an axis that rests at its end is a trigger or a pedal.
        Sint16 rest = 0;
        // The initial state is what the axis read at first, and SDL may not have one yet, in which
        // case the axis is treated as a stick.
        if (axis >= 2 && SDL_JoystickGetAxisInitialState(joystick, axis, &rest) && std::abs(Deflection(rest)) > 0.9F) {
            // Half the distance from rest maps the whole travel onto 0 to 1. With a rest of
            // -32768, a full press at 32767 gives 65535 / 2 = 32767, and a released trigger gives
            // 0 instead of a constant press.
            value = std::abs(value - rest) / 2;
        }
        // Leaves room for the pad's two axes: device axes 0 to 3 become 1 to 4, and axis 4 becomes
        // 7.
        input.SetAxis(position, axis + 1 < PadAcrossAxis ? axis + 1 : axis + 3, Deflection(value));
    }
    // Only the first hat is read. A device without one reads as centred, which sets both pad axes
    // to 0.
    const int hat = SDL_JoystickNumHats(joystick) > 0 ? SDL_JoystickGetHat(joystick, 0) : SDL_HAT_CENTERED;
    input.SetAxis(position, PadAcrossAxis, Direction((hat & SDL_HAT_LEFT) != 0, (hat & SDL_HAT_RIGHT) != 0));
    input.SetAxis(position, PadDownAxis, Direction((hat & SDL_HAT_UP) != 0, (hat & SDL_HAT_DOWN) != 0));
}

}  // namespace

void Controllers::Handle(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
    case SDL_JOYDEVICEADDED:
        // For an added device SDL passes a device index here, but for a removed one an instance
        // id, so only the removal can go through PositionOf.
        return Add(event.jdevice.which, input);
    case SDL_JOYDEVICEREMOVED:
        return Remove(PositionOf(event.jdevice.which), input);
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        // SDL also sends raw joystick events for a known controller. Without the last test one
        // press would arrive twice, under two different numbers. The position is tested first
        // because -1 must not index the slots.
        if (const int position = PositionOf(event.jbutton.which); position >= 0 && !_Slots[position].known) {
            Press(position, event.jbutton.button, event.jbutton.state == SDL_PRESSED, input);
        }
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        for (const auto& [button, number] : KnownButtons) {
            if (button != event.cbutton.button) continue;
            // The position may be -1 for a device that has no slot, and Press then drops the
            // event.
            Press(PositionOf(event.cbutton.which), number, event.cbutton.state == SDL_PRESSED, input);
        }
        return;
    default:
        return;
    }
}

void Controllers::ReadAxes(engine::Input& input) const {
    for (int position = FirstPosition; position < engine::JoystickCount; ++position) {
        const Slot& slot = _Slots[position];
        if (slot.known) {
            ReadKnown(slot.known.get(), position, input);
        } else if (slot.joystick) {
            ReadUnknown(slot.joystick.get(), position, input);
        }
    }
}

int Controllers::PositionOf(SDL_JoystickID id) const {
    for (int position = FirstPosition; position < engine::JoystickCount; ++position) {
        const Slot& slot = _Slots[position];
        // An emptied slot has no joystick and is passed over, even though it still holds a name.
        if (slot.joystick && SDL_JoystickInstanceID(slot.joystick.get()) == id) return position;
    }
    return -1;
}

int Controllers::FreePositionFor(const std::string& name) const {
    int firstFree = -1;
    for (int position = FirstPosition; position < engine::JoystickCount; ++position) {
        if (_Slots[position].joystick) continue;
        // A free slot that remembers this name wins over an earlier free one, so a controller that
        // was unplugged gets its old position back. If positions 2 and 3 are free and 3 has the
        // name, the result is 3.
        if (_Slots[position].name == name) return position;
        if (firstFree < 0) firstFree = position;
    }
    return firstFree;
}

void Controllers::Add(int device, engine::Input& input) {
    // A device may be announced when it is already open, and a second slot for it would never be
    // found by PositionOf, which stops at the first match.
    if (PositionOf(SDL_JoystickGetDeviceInstanceID(device)) >= 0) return;
    Slot slot;
    slot.joystick.reset(SDL_JoystickOpen(device));
    if (!slot.joystick) return;
    if (SDL_IsGameController(device)) slot.known.reset(SDL_GameControllerOpen(device));
    const char* name = SDL_JoystickName(slot.joystick.get());
    // A nameless device gets a general name, because an empty one is what Remove reports for an
    // absent controller.
    slot.name = name != nullptr && *name != '\0' ? name : "Controller";

    const int position = FreePositionFor(slot.name);
    // With no position left the device is not stored, so its later button events find no slot.
    if (position < 0) return;
    input.SetJoystickName(position, slot.name);
    _Slots[position] = std::move(slot);
}

void Controllers::Remove(int position, engine::Input& input) {
    if (position < 0) return;
    // Only the handles are cleared. The slot's name stays, because FreePositionFor matches a
    // returning device against it.
    _Slots[position].known.reset();
    _Slots[position].joystick.reset();
    input.SetJoystickName(position, "");
}

void Controllers::Press(int position, int button, bool down, engine::Input& input) const {
    // A raw joystick can have more buttons than the engine has numbers for, and the surplus ones
    // are ignored.
    if (position >= 0 && button < engine::JoystickButtonCount)
        input.SetKey(engine::JoystickButton(position, button), down);
}

}  // namespace host

/*
 * Compares controller setups and clears numbers that cannot exist. Two tables of member pointers
 * name the nine buttons and ten axes, and both `IsMatchConfig` and `Repair` walk them. A new
 * button or axis field must join its table, or both would pass over it.
 */
#include "savedata/records/controller_config_save_data.h"

#include <algorithm>

#include "input/axis_name_define.h"

namespace QX_Application {
namespace {

using Slot = ControllerConfigSaveData::ControllerConfig;

constexpr std::int16_t None = -1;
constexpr int JoystickButtonNum = 20;

constexpr std::array Buttons{&Slot::ButtonA,  &Slot::ButtonB,  &Slot::ButtonC,  &Slot::ButtonD,     &Slot::ButtonL1,
                             &Slot::ButtonL2, &Slot::ButtonR1, &Slot::ButtonR2, &Slot::ButtonOption};
constexpr std::array Axes{&Slot::AxisL2,    &Slot::AxisR2,  &Slot::DpadUp,    &Slot::DpadDown,  &Slot::DpadLeft,
                          &Slot::DpadRight, &Slot::StickUp, &Slot::StickDown, &Slot::StickLeft, &Slot::StickRight};

}  // namespace

Slot Slot::Reset() {
    return {};
}

// Setups are compared pairwise in order, joystick name and index included. Spans of different
// lengths do not match.
bool Slot::IsMatch(std::span<const Slot> data1, std::span<const Slot> data2) {
    return std::ranges::equal(data1, data2);
}

bool Slot::IsMatchConfig(const Slot& data1, const Slot& data2) {
    const auto same = [&](auto field) { return data1.*field == data2.*field; };
    return std::ranges::all_of(Buttons, same) && std::ranges::all_of(Axes, same);
}

ControllerConfigSaveData ControllerConfigSaveData::Reset() {
    return {};
}

void ControllerConfigSaveData::Repair() {
    KeepWithin(Player1SlotId, 0, ConfigNum - 1, None);
    KeepWithin(Player2SlotId, 0, ConfigNum - 1, None);
    for (Slot& slot : Configs) {
        KeepWithin(slot.JoystickIndex, 0, AxisNameDefine::JoystickNum - 1, None);
        for (const auto button : Buttons) KeepWithin(slot.*button, 0, JoystickButtonNum - 1, None);
        // Axis ids count from 1, unlike joystick and button numbers, so a stored 0 also becomes
        // -1. `Plus` keeps its value.
        for (const auto axis : Axes) KeepWithin((slot.*axis).ID, 1, AxisNameDefine::AxisNum, None);
    }
}

}  // namespace QX_Application

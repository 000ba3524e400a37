/*
 * Decides which joystick belongs to which pad, then lets the base class step the pads. Matching
 * runs inside `Calc`, so a new configuration takes effect on the next step and not when it is set.
 * `Init` has to come first, because the other methods rely on the pads it creates.
 */
#include "input/pad/virtual_controller_manager.h"

#include "engine/base/run_local.h"
#include "engine/devices/input.h"
#include "input/touch/virtual_touch_screen.h"

namespace QX_Framework {
namespace {

/// Empty for a free place, and outside the list.
std::string_view NameAt(const std::vector<std::string>& names, int index) {
    // The view points into `names` and is valid only as long as that string is.
    return index >= 0 && index < std::ssize(names) ? names[index] : std::string_view();
}

}  // namespace

bool& VirtualControllerManager::EnableBluetoothPad() {
    return engine::RunLocal<bool, VirtualControllerManager>();
}

void VirtualControllerManager::Init() {
    CreatePads<VirtualController>();
    CreateTouchScreen<VirtualTouchScreen>();
}

void VirtualControllerManager::Calc() {
    const auto& names = engine::GetInput().GetJoystickNames();
    // The previous list is empty as an optional at first, so the first step matches even when no
    // joystick is connected.
    if (_IsChangeConfigs || _PrevJoystickNames != names) {
        for (const PadID id : AllIds<PadID>) Match(Pad(id), names);
        _PrevJoystickNames = names;
        _IsChangeConfigs = false;
    }
    ControllerManager::Calc();
}

void VirtualControllerManager::SetControllerConfig(const VirtualControllerConfigs& configs) {
    for (std::size_t player = 0; player < configs.size(); ++player) {
        Pad(static_cast<PadID>(player)).SetControllerConfig(configs[player]);
    }
    _HasConfigs = _IsChangeConfigs = true;
}

VirtualController& VirtualControllerManager::Pad(PadID id) const {
    // The cast holds because `Init` creates the pads as `VirtualController`.
    return static_cast<VirtualController&>(*_Controllers[id]);
}

void VirtualControllerManager::Match(VirtualController& pad, const std::vector<std::string>& names) const {
    if (!_HasConfigs) {
        pad.SetConnected(!NameAt(names, static_cast<int>(pad.ID())).empty());
        return;
    }
    const auto& config = pad.GetControllerConfig();
    // Name and place must both agree. A configuration for place 1 does not connect if its joystick
    // now stands at place 0.
    pad.SetConnected(config && !config->JoystickName.empty() &&
                     NameAt(names, config->JoystickIndex) == config->JoystickName);
    if (pad.IsConnected()) {
        // A pad that loses its joystick keeps the last index, since only a match sets it.
        pad.SetJoystickIndex(config->JoystickIndex);
    } else {
        // Lets go of whatever the lost joystick was holding.
        pad.ResetInput();
    }
}

}  // namespace QX_Framework

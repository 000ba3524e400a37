#pragma once

#include <array>
#include <optional>
#include <string>

#include "input/axis_name_define.h"

namespace QX_Framework {

/// One half of a joystick's axis.
struct Axis {
    int ID = -1;        // 1 to 28; -1 for none
    bool Plus = false;  // the positive half is meant

    bool operator==(const Axis&) const = default;

    /// How far that half is engaged on the joystick whose axes begin at `offset`: from 0 up with `plus`, else from 0
    /// down.
    static float GetValue(Axis axis, bool plus, AxisNameDefine::AxisName offset);
};

/// One player's physical controller and what its buttons and axes mean.
struct VirtualControllerConfig {
    static constexpr int ConfigNum = 2;

    /// Buttons are the joystick's numbers from 0 to 19, or -1 for none. `ButtonA` to `ButtonD` are the arcade buttons.
    struct ControllerConfig {
        int ButtonA = -1;
        int ButtonB = -1;
        int ButtonC = -1;
        int ButtonD = -1;
        int ButtonL1 = -1;
        int ButtonL2 = -1;
        int ButtonR1 = -1;
        int ButtonR2 = -1;
        int ButtonOption = -1;
        Axis AxisL2{};
        Axis AxisR2{};
        Axis DpadUp{};
        Axis DpadDown{};
        Axis DpadLeft{};
        Axis DpadRight{};
        Axis StickUp{};
        Axis StickDown{};
        Axis StickLeft{};
        Axis StickRight{};

        bool operator==(const ControllerConfig&) const = default;

        static ControllerConfig Reset() { return {}; }
    };

    std::string JoystickName;
    int JoystickIndex = 0;  // place in the list of joysticks
    ControllerConfig Config{};

    bool operator==(const VirtualControllerConfig&) const = default;

    /// A configuration that matches no joystick.
    static VirtualControllerConfig Reset() { return {"", -1, {}}; }
};

/// Players 1 and 2; empty for a player without a controller.
using VirtualControllerConfigs = std::array<std::optional<VirtualControllerConfig>, VirtualControllerConfig::ConfigNum>;

}  // namespace QX_Framework

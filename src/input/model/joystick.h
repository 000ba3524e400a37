#pragma once

#include <optional>
#include <span>

#include "input/input_ids.h"
#include "input/virtual_controller_config.h"

namespace QX_Framework {

/// Reads the joystick at one place in the list of joysticks. A number that it does not have, such as -1, reads as
/// untouched.
struct Joystick {
    int index = 0;

    bool IsHeld(int button) const;
    /// From -1 to 1.
    float GetAxis(int axis) const;
    /// How far that half of an axis is engaged, from 0 to 1.
    float GetEngaged(Axis half) const { return Axis::GetValue(half, true, AxisNameDefine::Key(index)); }
};

/// A built-in assignment of a joystick's buttons and axes to a pad.
struct JoystickMap {
    enum class Source { Button, AxisPlus, AxisMinus, AxisMoved };

    struct Binding {
        PadButton button;
        Source source;
        int number;

        bool IsHeld(Joystick joystick) const;
    };

    /// Axis numbers. A joystick's vertical axes are negative upward.
    struct Stick {
        int horizontal;
        int vertical;
    };

    std::span<const Binding> bindings;
    Stick left;
    std::optional<Stick> right;
    PadButton submit = PadButton::A;
    PadButton cancel = PadButton::B;
};

}  // namespace QX_Framework

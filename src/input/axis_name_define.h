#pragma once

#include <optional>
#include <string_view>

namespace QX_Framework {

/// The names under which the joysticks' axes are read.
class AxisNameDefine {
public:
    static constexpr int JoystickOffset = 30;
    static constexpr int JoystickNum = 8;
    static constexpr int AxisNum = 28;

    /// `JoystickOffset` × the joystick's place in the list, plus the axis number from 1 to `AxisNum`.
    enum class AxisName { Joystick1Axis0 = 0, Joystick1Axis1 = 1, Joystick1AxisEnd = 29, Joystick8Axis28 = 238 };

    /// With no axis number, the offset of that joystick's axes.
    static constexpr AxisName Key(int joystickIndex, int axisNumber = 0) {
        return static_cast<AxisName>(joystickIndex * JoystickOffset + axisNumber);
    }

    /// Empty for a key that is no axis.
    static std::optional<std::string_view> GetAxisName(AxisName axis);
};

}  // namespace QX_Framework

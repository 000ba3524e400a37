/*
 * Splits a key into joystick place and axis number and looks up their name; 238, for example,
 * gives 7 and 28.
 */
#include "input/axis_name_define.h"

#include "engine/devices/key_code.h"

namespace QX_Framework {

std::optional<std::string_view> AxisNameDefine::GetAxisName(AxisName axis) {
    const int key = static_cast<int>(axis);
    const std::string_view name = engine::AxisNameOf(key / JoystickOffset, key % JoystickOffset);
    if (name.empty()) return std::nullopt;
    return name;
}

}  // namespace QX_Framework

/*
 * Reads one half of a joystick axis as a signed amount.
 */
#include "input/virtual_controller_config.h"

#include "engine/devices/input.h"

namespace QX_Framework {

float Axis::GetValue(Axis axis, bool plus, AxisNameDefine::AxisName offset) {
    if (axis.ID < 1 || axis.ID > engine::JoystickAxisCount) return 0;
    const auto name = AxisNameDefine::GetAxisName(AxisNameDefine::AxisName{static_cast<int>(offset) + axis.ID});
    const float value = name ? engine::GetInput().GetAxis(*name) : 0;
    // With `Plus` false, a reading of -0.6 is engaged by 0.6 and returns 0.6 or, without `plus`,
    // -0.6.
    const float engaged = axis.Plus ? value : -value;
    if (engaged <= 0) return 0;
    return plus ? engaged : -engaged;
}

}  // namespace QX_Framework

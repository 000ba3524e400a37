#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct JoystickAxis {
    int joystick;
    int axis;
};

/// The reverse of `AxisNameOf`.
std::optional<JoystickAxis> FindAxis(std::string_view name);

}  // namespace engine

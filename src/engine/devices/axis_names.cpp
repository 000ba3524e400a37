/*
 * Translates between axis names and pairs of joystick and axis through one table, built on first
 * use and then kept. Joysticks count from 0 and axes from 1, while the names show both from 1.
 */
#include "engine/devices/axis_names.h"

#include <array>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/devices/key_code.h"

namespace engine {
namespace {

// The first axes of the first joysticks have names of their own.
constexpr int JoysticksWithOwnNames = 4;
constexpr std::array OwnNames = {
    "leftstick{}horizontal", "leftstick{}vertical", "joystick{}_right_trigger", "rightstick{}horizontal",
    "rightstick{}vertical",  "dpad{}_horizontal",   "dpad{}_vertical",          "joystick{}_left_trigger",
    "joystick{}Axis9",       "joystick{}Axis10",    "Joystick{}Axis11",         "xbox{}_right_trigger",
    "xbox{}_left_trigger",
};

struct AxisNames {
    // The map's keys are views of these strings, so the strings must neither change nor move once
    // they are entered.
    std::array<std::array<std::string, JoystickAxisCount>, JoystickCount> names;
    std::unordered_map<std::string_view, JoystickAxis> axes;

    AxisNames() {
        for (int joystick = 0; joystick < JoystickCount; ++joystick) {
            for (int axis = 1; axis <= JoystickAxisCount; ++axis) {
                const bool own = joystick < JoysticksWithOwnNames && axis <= std::ssize(OwnNames);
                std::string& name = names[joystick][axis - 1];
                // The format is picked at run time, hence fmt::runtime. Names with one placeholder
                // ignore the axis argument: joystick 0, axis 6 gives "dpad1_horizontal".
                name = fmt::format(fmt::runtime(own ? OwnNames[axis - 1] : "Joystick{}Axis{}"), joystick + 1, axis);
                axes.emplace(name, JoystickAxis{joystick, axis});
            }
        }
    }
};

const AxisNames& Table() {
    static const AxisNames table;
    return table;
}

}  // namespace

std::string_view AxisNameOf(int joystick, int axis) {
    // Numbers out of range give an empty view instead of reading past the table.
    if (joystick < 0 || joystick >= JoystickCount || axis < 1 || axis > JoystickAxisCount) return {};
    return Table().names[joystick][axis - 1];
}

std::optional<JoystickAxis> FindAxis(std::string_view name) {
    const auto found = Table().axes.find(name);
    if (found == Table().axes.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine

/*
 * Picks out the free button or axis half that is being worked by comparing the joystick with what
 * it showed before. Start records the resting values from which FindAxis measures travel, so it
 * must run first, with the axes at rest. FindButton keeps a history of held buttons from call to
 * call.
 */
#include "pausemenu/controller/controller_sampler.h"

#include <algorithm>
#include <cmath>

namespace QX_Application {

void ControllerSampler::Start(Joystick joystick) {
    _Joystick = joystick;
    _UsedButtonIds.reset();
    _UsedAxisInfo.clear();
    _DefaultAxisValues = ReadAxes();
}

std::optional<int> ControllerSampler::FindButton() {
    const Buttons pressed = ReadButtons() & ~_UsedButtonIds;
    if (pressed.none()) {
        _PressedButtonIds.clear();
        return std::nullopt;
    }
    _PressedButtonIds.push_back(pressed);
    if (std::ssize(_PressedButtonIds) < ButtonIdWaitFrame) return std::nullopt;

    // With button 3 held in one frame and only 5 in the next nothing is steady; the older frame is
    // dropped, and 5 counts if the third frame still has it.
    const Buttons steady = _PressedButtonIds.front() & pressed;
    for (int button = 0; button < engine::JoystickButtonCount; ++button) {
        if (!steady[button]) continue;
        _PressedButtonIds.clear();
        return button;
    }
    _PressedButtonIds.erase(_PressedButtonIds.begin());
    return std::nullopt;
}

std::optional<Axis> ControllerSampler::FindAxis() const {
    for (int id = 1; id <= engine::JoystickAxisCount; ++id) {
        // A trigger that rests at -1 counts from -0.25 on, as its travel is then 0.75.
        const float travel = _Joystick.GetAxis(id) - _DefaultAxisValues[id - 1];
        const Axis half{id, travel > 0};
        if (std::abs(travel) >= AxisValueMin && std::ranges::count(_UsedAxisInfo, half) == 0) return half;
    }
    return std::nullopt;
}

ControllerSampler::Buttons ControllerSampler::ReadButtons() const {
    Buttons held;
    for (int button = 0; button < engine::JoystickButtonCount; ++button) held[button] = _Joystick.IsHeld(button);
    return held;
}

ControllerSampler::AxisValues ControllerSampler::ReadAxes() const {
    AxisValues values{};
    for (int id = 1; float& value : values) value = _Joystick.GetAxis(id++);
    return values;
}

}  // namespace QX_Application

#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "engine/devices/key_code.h"
#include "framework/namespaces.h"
#include "input/model/joystick.h"

namespace QX_Application {

/// Finds the button or the half of an axis that the player is working on one joystick. It passes over those that have
/// been marked as used.
class ControllerSampler {
public:
    /// The frames for which a button must be held.
    static constexpr int ButtonIdWaitFrame = 2;
    /// The travel from its resting value at which an axis counts as moved.
    static constexpr float AxisValueMin = 0.75F;

    /// Axis 1 comes first.
    using AxisValues = std::array<float, engine::JoystickAxisCount>;
    using Buttons = std::bitset<engine::JoystickButtonCount>;

    /// Frees all buttons and axes, and takes the axes to be at rest now.
    void Start(Joystick joystick);

    /// The lowest of the buttons that have been held long enough. Call it once a frame.
    std::optional<int> FindButton();
    /// The lowest of the axes that have moved.
    std::optional<Axis> FindAxis() const;
    void Use(int button) { _UsedButtonIds.set(static_cast<std::size_t>(button)); }
    void Use(Axis axis) { _UsedAxisInfo.push_back(axis); }
    void UseHeldButtons() { _UsedButtonIds |= ReadButtons(); }

    Buttons ReadButtons() const;
    AxisValues ReadAxes() const;
    const AxisValues& GetDefaultAxisValues() const { return _DefaultAxisValues; }

private:
    Joystick _Joystick;
    Buttons _UsedButtonIds;
    std::vector<Axis> _UsedAxisInfo;
    /// The free buttons that were held in each of the last frames, oldest first.
    std::vector<Buttons> _PressedButtonIds;
    AxisValues _DefaultAxisValues{};
};

}  // namespace QX_Application

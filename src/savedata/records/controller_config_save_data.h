#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "framework/save/save_data_information.h"
#include "savedata/records/settings_record.h"

namespace QX_Application {

/// The physical controllers that have been set up, and which of them each player uses. -1 means none throughout.
struct ControllerConfigSaveData : ConfigSaveDataBase, SettingsRecord<ControllerConfigSaveData> {
    static constexpr int ConfigNum = 8;

    /// One half of an axis.
    struct Axis {
        std::int16_t ID = -1;  // 1 to 28
        bool Plus = false;

        bool operator==(const Axis&) const = default;
    };

    struct ControllerConfig : SettingsRecord<ControllerConfig> {
        std::string JoystickName;
        std::int16_t JoystickIndex = -1;  // place in the list of joysticks
        // The joystick's button numbers, 0 to 19.
        std::int16_t ButtonA = -1;
        std::int16_t ButtonB = -1;
        std::int16_t ButtonC = -1;
        std::int16_t ButtonD = -1;
        std::int16_t ButtonL1 = -1;
        std::int16_t ButtonL2 = -1;
        std::int16_t ButtonR1 = -1;
        std::int16_t ButtonR2 = -1;
        std::int16_t ButtonOption = -1;
        Axis AxisL2;
        Axis AxisR2;
        Axis DpadUp;
        Axis DpadDown;
        Axis DpadLeft;
        Axis DpadRight;
        Axis StickUp;
        Axis StickDown;
        Axis StickLeft;
        Axis StickRight;

        bool operator==(const ControllerConfig&) const = default;

        static ControllerConfig Reset();

        using SettingsRecord::IsMatch;
        static bool IsMatch(std::span<const ControllerConfig> data1, std::span<const ControllerConfig> data2);
        /// Whether the two map buttons and axes alike, whichever devices they belong to.
        static bool IsMatchConfig(const ControllerConfig& data1, const ControllerConfig& data2);
    };

    std::int16_t Player1SlotId = -1;
    std::int16_t Player2SlotId = -1;
    std::array<ControllerConfig, ConfigNum> Configs;

    bool operator==(const ControllerConfigSaveData&) const = default;

    static ControllerConfigSaveData Reset();
    static ControllerConfigSaveData& ResetConfig(ControllerConfigSaveData& data) { return data = Reset(); }

    /// Sets each slot, joystick, button and axis number that cannot exist to none.
    void Repair();
};

}  // namespace QX_Application

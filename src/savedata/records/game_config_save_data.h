#pragma once

#include <array>
#include <cstdint>

#include "savedata/records/settings_record.h"

namespace QX_Application {

/// The game's soft settings, in the form in which the board takes them.
struct GameConfigSaveData : SettingsRecord<GameConfigSaveData> {
    /// The form that travels inside a state save.
    using ByteArray = std::array<std::uint8_t, 16>;

    static constexpr std::uint8_t DefaultValueDifficulty = 3;
    static constexpr std::uint8_t DefaultValueContinue = 100;
    static constexpr std::uint8_t DefaultValueStoryMode = 0;
    static constexpr std::uint8_t DefaultValueDemoSound = 0;
    static constexpr std::uint8_t DefaultValuePlayManual = 0;
    static constexpr std::uint8_t DefaultValuePlayTimeMin = 3;
    static constexpr std::uint8_t DefaultValuePlayTimeSec = 0;
    static constexpr std::uint8_t DefaultValueContinueTimeMin = 3;
    static constexpr std::uint8_t DefaultValueContinueTimeSec = 0;

    std::uint8_t _Difficulty = 0;  // 0 to 7
    std::uint8_t _Continue = 0;    // 0 to 99 times; 100 is no limit
    // 0 with, 1 without.
    std::uint8_t _StoryMode = 0;
    std::uint8_t _DemoSound = 0;
    std::uint8_t _PlayManual = 0;
    // Packed BCD, from 0 m 1 s to 29 m 59 s.
    std::uint8_t _PlayTimeSec = 0;
    std::uint8_t _PlayTimeMin = 0;
    std::uint8_t _ContinueTimeMin = 0;
    std::uint8_t _ContinueTimeSec = 0;

    bool operator==(const GameConfigSaveData&) const = default;

    /// Every game mode has the same defaults.
    static GameConfigSaveData Reset(int gameMode = 0);
    /// Resets what the preference page shows.
    static GameConfigSaveData& ResetDetail(GameConfigSaveData& data, int gameMode = 0);

    static ByteArray ConvertToByteArray(const GameConfigSaveData& data);
    /// The bytes come from storage, so the result is repaired.
    static GameConfigSaveData ConvertToInstance(const ByteArray& data);

    /// Gives each field that is out of range its default.
    void Repair();
};

}  // namespace QX_Application

/*
 * Supplies default game settings, converts them to and from the bytes carried in a state save, and
 * repairs what cannot be valid. One table of member pointers drives both conversions, so they
 * agree on the order. Reading ends with `Repair`, so damaged bytes give defaults field by field.
 */
#include "savedata/records/game_config_save_data.h"

namespace QX_Application {
namespace {

using Game = GameConfigSaveData;

// This order is the stored layout and differs from the order of declaration. Changing it would
// make existing state saves load into the wrong fields.
constexpr std::array ByteOrder{
    &Game::_Difficulty,  &Game::_StoryMode,       &Game::_DemoSound, &Game::_PlayManual,      &Game::_PlayTimeSec,
    &Game::_PlayTimeMin, &Game::_ContinueTimeMin, &Game::_Continue,  &Game::_ContinueTimeSec,
};

// Packed BCD sorts like the decimal number, so the limit covers the high digit and only the low
// one needs its own test: 0x4A is below 0x59 but fails because its low digit is 10.
bool IsBcdUpTo(std::uint8_t value, std::uint8_t max) {
    return value <= max && (value & 0xF) <= 9;
}

void RepairTime(std::uint8_t& minutes, std::uint8_t& seconds, std::uint8_t defaultMinutes,
                std::uint8_t defaultSeconds) {
    // Seconds go first because the zero test below needs their final value. With defaults of 3 and
    // 0, 0 minutes and 0x7F seconds become 0 and 0, and then 3 minutes.
    if (!IsBcdUpTo(seconds, 0x59)) seconds = defaultSeconds;
    if (!IsBcdUpTo(minutes, 0x29) || (minutes == 0 && seconds == 0)) minutes = defaultMinutes;
}

}  // namespace

GameConfigSaveData GameConfigSaveData::Reset(int gameMode) {
    GameConfigSaveData data;
    data._Difficulty = DefaultValueDifficulty;
    data._Continue = DefaultValueContinue;
    data._StoryMode = DefaultValueStoryMode;
    return ResetDetail(data, gameMode);
}

// Difficulty, continue count and story mode are left as they are.
GameConfigSaveData& GameConfigSaveData::ResetDetail(GameConfigSaveData& data, int /*gameMode*/) {
    data._DemoSound = DefaultValueDemoSound;
    data._PlayManual = DefaultValuePlayManual;
    data._PlayTimeMin = DefaultValuePlayTimeMin;
    data._PlayTimeSec = DefaultValuePlayTimeSec;
    data._ContinueTimeMin = DefaultValueContinueTimeMin;
    data._ContinueTimeSec = DefaultValueContinueTimeSec;
    return data;
}

GameConfigSaveData::ByteArray GameConfigSaveData::ConvertToByteArray(const GameConfigSaveData& data) {
    ByteArray bytes{};
    // Fills bytes 0 to 8; the other seven stay 0.
    for (std::size_t i = 0; i < ByteOrder.size(); ++i) bytes[i] = data.*ByteOrder[i];
    return bytes;
}

GameConfigSaveData GameConfigSaveData::ConvertToInstance(const ByteArray& data) {
    GameConfigSaveData record;
    for (std::size_t i = 0; i < ByteOrder.size(); ++i) record.*ByteOrder[i] = data[i];
    record.Repair();
    return record;
}

void GameConfigSaveData::Repair() {
    KeepWithin(_Difficulty, 0, 7, DefaultValueDifficulty);
    KeepWithin(_Continue, 0, 100, DefaultValueContinue);
    KeepWithin(_StoryMode, 0, 1, DefaultValueStoryMode);
    KeepWithin(_DemoSound, 0, 1, DefaultValueDemoSound);
    KeepWithin(_PlayManual, 0, 1, DefaultValuePlayManual);
    RepairTime(_PlayTimeMin, _PlayTimeSec, DefaultValuePlayTimeMin, DefaultValuePlayTimeSec);
    RepairTime(_ContinueTimeMin, _ContinueTimeSec, DefaultValueContinueTimeMin, DefaultValueContinueTimeSec);
}

}  // namespace QX_Application

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "savedata/records/button_config_save_data.h"
#include "savedata/records/controller_config_save_data.h"
#include "savedata/records/display_config_save_data.h"
#include "savedata/records/game_config_save_data.h"
#include "savedata/records/profile_config_save_data.h"
#include "savedata/records/ranking_score_config_save_data.h"
#include "savedata/records/sound_config_save_data.h"
#include "savedata/records/state_save_config_save_data.h"
#include "savedata/records/user_config_save_data.h"
#include "savedata/records/virtual_pad_config_save_data.h"
#include "savedata/records/web_view_save_data.h"

namespace QX_Application {

/// All settings records, at their defaults when new.
struct SettingsRecords {
    static constexpr int NumOfStateSavesInOneMode = 5;
    static constexpr int NumOfStateSaves = 2 * NumOfStateSavesInOneMode;

    GameConfigSaveData _GameConfigOriginal = GameConfigSaveData::Reset(EmuraterDefine::GameModeOriginal);
    GameConfigSaveData _GameConfigOverSea = GameConfigSaveData::Reset(EmuraterDefine::GameModeOverseas);
    DisplayConfigSaveData _DisplayConfig = DisplayConfigSaveData::Reset();
    ButtonConfigSaveData _ButtonConfig = ButtonConfigSaveData::Reset();
    SoundConfigSaveData _SoundConfig = SoundConfigSaveData::Reset();
    UserConfigSaveData _UserConfig = UserConfigSaveData::Reset();
    ProfileConfigSaveData _ProfileConfig = ProfileConfigSaveData::Reset();
    VirtualPadConfigSaveData _VirtualPadConfig = VirtualPadConfigSaveData::Reset();
    RankingScoreConfigSaveData _RankingScoreConfig = RankingScoreConfigSaveData::Reset();
    WebViewSaveData _WebView = WebViewSaveData::Reset();
    std::array<StateSaveConfigSaveData, NumOfStateSaves> _StateSaveConfig{};
    ControllerConfigSaveData _ControllerConfig = ControllerConfigSaveData::Reset();

    bool operator==(const SettingsRecords&) const = default;

    /// The international version's game settings for its mode, the Japanese version's for every other.
    GameConfigSaveData& GetGameConfig(int gameMode) {
        return gameMode == EmuraterDefine::GameModeOverseas ? _GameConfigOverSea : _GameConfigOriginal;
    }
    const GameConfigSaveData& GetGameConfig(int gameMode) const {
        return gameMode == EmuraterDefine::GameModeOverseas ? _GameConfigOverSea : _GameConfigOriginal;
    }
};

/// Everything in the stored JSON.
struct StoredSettings : SettingsRecords {
    std::int64_t _Ticks = 0;  // when it was written
    std::string _Version;

    std::string ToJson() const;
    /// Empty for text of another layout. A member that is missing or out of range takes its default, and an unknown
    /// one is ignored.
    static std::optional<StoredSettings> FromJson(std::string_view json);
};

}  // namespace QX_Application

#pragma once

#include <cstdint>

#include "savedata/emulator_define.h"
#include "savedata/records/settings_record.h"

namespace QX_Application {

struct UserConfigSaveData : SettingsRecord<UserConfigSaveData> {
    bool _QuickStart = false;                 // go from the logo straight into play
    std::int16_t _QuickStartGameMode = 0;     // the mode last started
    bool _LongPressMenuOpen = false;          // Start opens the pause menu only when held
    bool _OnlineRankingRegistration = false;  // offer new high scores for upload

    bool operator==(const UserConfigSaveData&) const = default;

    static UserConfigSaveData Reset() {
        UserConfigSaveData data;
        data._OnlineRankingRegistration = true;
        return data;
    }

    /// Quick start knows only the modes that the title offers.
    void Repair() {
        KeepWithin(_QuickStartGameMode, EmuraterDefine::GameModeOriginal, EmuraterDefine::GameModeTarvosk,
                   Reset()._QuickStartGameMode);
    }
};

}  // namespace QX_Application

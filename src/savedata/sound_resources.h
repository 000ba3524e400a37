#pragma once

#include <vector>

#include "framework/sound/sound_manager.h"
#include "savedata/records/sound_config_save_data.h"

namespace QX_Application {

/// The application's menu sounds, and how the stored volumes apply to them.
class SoundResources {
public:
    /// The sound manager's resource ids: `PlaySE(SoundResources::SE_ModeStart)`.
    enum AudioClipID : int {
        Non = -1,
        BGM_0,
        SE_ModeStart,
        SE_Fix,
        SE_Cancel,
        SE_Select,
        SE_ChangeL,
        SE_ChangeS,
        SE_Slide,
        SE_Open,
        SE_Invalid,
        SE_RankingUpdate,
        Num,

        Start = BGM_0,
        End = Num,
        BGMStart = Start,
        BGMEnd = SE_ModeStart,
        BGMNum = BGMEnd - BGMStart,
        SEStart = BGMEnd,
        SEEnd = End,
        SENum = SEEnd - SEStart,
    };

    /// Keeps the menus quieter than the game.
    static constexpr float BgmSeVolumeAdjust = 0.6F;

    /// In the order of `AudioClipID`.
    explicit SoundResources(SoundManager::AudioClips clips);

    const SoundManager::AudioClips& GetAudioClips() const { return _AudioClips; }
    const std::vector<SoundManager::AudioType>& GetAudioTypes() const { return _AudioTypes; }

    /// Applies the volumes of the menu music and effects. A game screen takes `GetGameVolume` besides.
    static void SetSoundSetting(SoundManager& soundManager, const SoundConfigSaveData& soundConfig);
    /// The level of the game's own sound, from 0 to 1.
    static float GetGameVolume(const SoundConfigSaveData& soundConfig);

private:
    SoundManager::AudioClips _AudioClips;
    std::vector<SoundManager::AudioType> _AudioTypes;
};

}  // namespace QX_Application

/*
 * Sorts the menu clips into music and effects by their ids, and turns stored percentages into
 * volume levels.
 */
#include "savedata/sound_resources.h"

#include <utility>

namespace QX_Application {
namespace {

// An application volume of 50 and a percent of 80 give 0.5 × 0.8 = 0.4. The float divisor avoids
// integer division.
float Level(const SoundConfigSaveData& config, std::int16_t percent) {
    return config._ApplicationVolume / 100.0F * percent / 100.0F;
}

}  // namespace

SoundResources::SoundResources(SoundManager::AudioClips clips) : _AudioClips(std::move(clips)) {
    for (int id = Start; id < std::ssize(_AudioClips); ++id) {
        _AudioTypes.push_back(id < BGMEnd ? SoundManager::AudioType::BGM : SoundManager::AudioType::SE);
    }
}

// With every volume at 100, both levels passed on are 0.6.
void SoundResources::SetSoundSetting(SoundManager& soundManager, const SoundConfigSaveData& soundConfig) {
    soundManager.SetVolume(Level(soundConfig, soundConfig._MenuBGMVolume) * BgmSeVolumeAdjust,
                           Level(soundConfig, soundConfig._MenuSEVolume) * BgmSeVolumeAdjust);
}

float SoundResources::GetGameVolume(const SoundConfigSaveData& soundConfig) {
    return Level(soundConfig, soundConfig._MorvaneVolume);
}

}  // namespace QX_Application

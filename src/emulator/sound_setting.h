#pragma once

#include "emulator/game_screen.h"
#include "savedata/sound_resources.h"

namespace QX_Application {

/// Applies all four stored volumes: to the running game, and to the menu music and effects.
inline void SetSoundSetting(GameScreen& gameScreen, SoundManager& soundManager,
                            const SoundConfigSaveData& soundConfig) {
    gameScreen.SetVolume(SoundResources::GetGameVolume(soundConfig));
    SoundResources::SetSoundSetting(soundManager, soundConfig);
}

}  // namespace QX_Application

#pragma once

#include "pausemenu/pages/settings_page.h"
#include "savedata/records/sound_config_save_data.h"

namespace QX_Application {

/// Builds the page of the four volumes.
class UsingSoundConfigurationMenu {
public:
    static std::unique_ptr<GUISingleMenu> CreateSoundConfiguration(const RowTemplate& itemTemplate,
                                                                   engine::Node& rootObject,
                                                                   const SoundConfigSaveData& configurationData);
    static PageState<SoundConfigSaveData> CalcurateSoundConfiguration(const GUISingleMenu& soundConfiguration,
                                                                      const SoundConfigSaveData& soundConfig,
                                                                      bool close);
    static SoundConfigSaveData CreateDisplaySaveData(const GUISingleMenu& soundConfiguration,
                                                     const SoundConfigSaveData& soundConfig);
    static SoundConfigSaveData InitilizeDisplay(GUISingleMenu& configurationGui);
};

}  // namespace QX_Application

#include "pausemenu/pages/using_sound_configuration_menu.h"

namespace QX_Application {
namespace {

using Sound = SoundConfigSaveData;
using ID = PauseMenuID;
using Row = PageRow<Sound>;

ValueInfoPtr MakeVolume() {
    return MakeSlider(Sound::MaxVolume);
}

constexpr Row Rows[] = {
    Row::Field<&Sound::_ApplicationVolume>(ID::ApplicationVolume, MakeVolume),
    Row::Field<&Sound::_MorvaneVolume>(ID::MorvaneVolume, MakeVolume),
    Row::Field<&Sound::_MenuBGMVolume>(ID::MenuBGMVolume, MakeVolume),
    Row::Field<&Sound::_MenuSEVolume>(ID::MenuSEVolume, MakeVolume),
    Row::Restore(ID::SoundInitialize),
};
constexpr SettingsPage<Sound> Page(Rows);

}  // namespace

std::unique_ptr<GUISingleMenu> UsingSoundConfigurationMenu::CreateSoundConfiguration(const RowTemplate& itemTemplate,
                                                                                     engine::Node& rootObject,
                                                                                     const Sound& configurationData) {
    return Page.Create(itemTemplate, rootObject, configurationData);
}

PageState<Sound> UsingSoundConfigurationMenu::CalcurateSoundConfiguration(const GUISingleMenu& soundConfiguration,
                                                                          const Sound& soundConfig, bool close) {
    return Page.GetState(soundConfiguration, CreateDisplaySaveData(soundConfiguration, soundConfig), soundConfig,
                         close);
}

Sound UsingSoundConfigurationMenu::CreateDisplaySaveData(const GUISingleMenu& soundConfiguration,
                                                         const Sound& soundConfig) {
    return Page.Read(soundConfiguration, soundConfig);
}

Sound UsingSoundConfigurationMenu::InitilizeDisplay(GUISingleMenu& configurationGui) {
    return Page.Show(configurationGui, Sound::Reset());
}

}  // namespace QX_Application

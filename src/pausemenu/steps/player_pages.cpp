// The sound page, the user page and the profile editor.

#include "emulator/sound_setting.h"
#include "gui/frame/gui_menu_frame.h"
#include "gui/slots/gui_profile_setting_menu.h"
#include "pausemenu/pages/using_sound_configuration_menu.h"
#include "pausemenu/pages/using_user_configuration_menu.h"
#include "pausemenu/pause_menu.h"

namespace QX_Application {
namespace {

using ID = PauseMenuID;
using T = TLocalizeText;

}  // namespace

void PauseMenu::OpenSoundPage() {
    // The edit copy starts equal to the stored config, so PreviewSound sees a difference only once
    // a value on the page really changes.
    _EditSoundConfigSave = _SaveData->_SoundConfig;
    SetCaption(ID::TitleSoundSetting);
    _MenuItems =
        UsingSoundConfigurationMenu::CreateSoundConfiguration(Templates()._MenuItem, ClearList(), _EditSoundConfigSave);
    _Phase = Phase::SoundConfigurationOpenWait;
}

void PauseMenu::PreviewSound(const SoundConfigSaveData& sound) {
    // std::exchange stores the new record and hands back the one it replaces, so a page that is
    // read again with the same values costs one comparison and leaves the sound setting alone.
    if (std::exchange(_EditSoundConfigSave, sound) != sound) SetSoundSetting(*_GameScreen, *_SoundManager, sound);
}

bool PauseMenu::ReadSoundPage(bool close) {
    const auto page = UsingSoundConfigurationMenu::CalcurateSoundConfiguration(Page(), _SaveData->_SoundConfig, close);
    PreviewSound(page.record);
    // The preview follows each change, while the save data is written only when the page reports
    // that it should be. The page is given the stored config to work against, not the edit copy.
    if (page.changeSaveData) Commit(_SaveData->_SoundConfig, page.record);
    return page.initialize;
}

void PauseMenu::UpdateSound() {
    // The page is read before either branch is chosen, so its last values are taken over even in
    // the frame of Back. A reset request wins over Back in that frame, and the page then stays
    // open for the question.
    if (ReadSoundPage(IsBack())) {
        Ask(T::DialogMesSettingReset, Phase::SoundConfigurationInitializeDialogOpenWait);
    } else if (IsBack()) {
        LeaveList(Phase::SoundConfigurationCloseWait);
    }
}

void PauseMenu::AwaitSoundRestore() {
    // The defaults are only previewed here. They reach the save data through a later
    // ReadSoundPage.
    AwaitAnswer(Phase::SoundConfiguration,
                [&] { PreviewSound(UsingSoundConfigurationMenu::InitilizeDisplay(Page())); });
}

void PauseMenu::OpenUserPage() {
    SetCaption(ID::TitleUserSetting);
    _MenuItems =
        UsingUserConfigurationMenu::CreateUserConfiguration(Templates()._MenuItem, ClearList(), _SaveData->_UserConfig);
    _Phase = Phase::UserConfigurationOpenWait;
}

bool PauseMenu::ReadUserPage(bool close) {
    auto page = UsingUserConfigurationMenu::CalcurateUserConfiguration(Page(), _SaveData->_UserConfig, close);
    if (page.changeSaveData) {
        // With quick start on, the record also takes the game mode being played at the moment of
        // saving. A page that reports no change leaves the stored mode as it was.
        if (page.record._QuickStart) page.record._QuickStartGameMode = static_cast<std::int16_t>(_Status->_GameMode);
        Commit(_SaveData->_UserConfig, page.record);
    }
    return page.initialize;
}

void PauseMenu::UpdateUser() {
    if (ReadUserPage(IsBack())) {
        Ask(T::DialogMesSettingReset, Phase::UserConfigurationInitializeDialogOpenWait);
    } else if (IsBack()) {
        _MenuFrame->SetScrollViewPosition(0);
        LeaveList(Phase::UserConfigurationCloseWait);
    }
}

void PauseMenu::AwaitUserRestore() {
    // Unlike the sound page, there is nothing to preview, so resetting the displayed rows is
    // enough. ReadUserPage then picks the values up.
    AwaitAnswer(Phase::UserConfiguration, [&] { UsingUserConfigurationMenu::InitilizeDisplay(Page()); });
}

void PauseMenu::RequestProfile() {
    // The answer can arrive before the request returns, so start waiting first.
    _Phase = Phase::ProfileGetProfileRequestWait;
    NetworkManager::singleton()->RequestUserProfiles([this](bool success, const UserProfileInfomation& profile) {
        // An answer that comes after the phase has moved on must not pull the menu back into the
        // profile editor.
        if (_Phase != Phase::ProfileGetProfileRequestWait) return;
        _NetwokUserName = success ? profile.userName.value_or("") : "";
        // The phase moves on whether or not the request succeeded, so a failure does not keep the
        // player out of the editor.
        _Phase = Phase::ProfileConfigurationOpenStart;
    });
}

void PauseMenu::OpenProfileSettingMenu() {
    const ProfileConfigSaveData& profile = _SaveData->_ProfileConfig;
    SetCaption(ID::TitleProfileSetting);
    // The phase to go on in is handed to LeaveList, which is why this method does not assign it.
    LeaveList(Phase::ProfileConfigurationOpenWait);
    _ProfileMenu = std::make_unique<GUIProfileSettingMenu>();
    _ProfileMenu->Init({profile._Name, profile._Country}, ID::GetCaption(ID::ProfileName),
                       GetText(T::ProfileSettingRequestNameInput), ID::GetCaption(ID::ProfileCountry),
                       Templates()._ProfileNameTemplate, Templates()._ProfileCountryTemplate,
                       _MenuFrame->GetRootProfileSettingName(), _MenuFrame->GetRootProfileSettingCountry());
    _ProfileMenu->SetCursor(0);
    _ProfileMenu->OpenMenu();
}

void PauseMenu::CommitProfile() {
    // The record is built from scratch rather than copied from the stored one. A further field in
    // it would have to be filled here too, or saving would put back its default.
    ProfileConfigSaveData profile;
    profile._Name = _ProfileMenu->GetInfo().Name;
    profile._Country = static_cast<std::int16_t>(_ProfileMenu->GetInfo().Country);
    Commit(_SaveData->_ProfileConfig, profile);
}

void PauseMenu::UpdateProfile() {
    // Back does nothing while the profile menu has its own GUI open, so an entry in progress is
    // not cut off.
    if (!IsBack() || _ProfileMenu->IsOpenGUI()) return;
    // The name and country are read out of the menu, so this has to come before the release.
    CommitProfile();
    Release(_ProfileMenu);
    _Phase = Phase::ProfileConfigurationCloseWait;
}

}  // namespace QX_Application

// The button page, which previews player 1's assignments on a half-transparent on-screen pad.

#include "gui/frame/gui_menu_frame.h"
#include "input/input_wrapper.h"
#include "input/touch/tap_effect_manager.h"
#include "pausemenu/pages/using_button_configuration_menu.h"
#include "pausemenu/pause_menu.h"

namespace QX_Application {
namespace {

using Builder = UsingButtonConfigurationMenu;
using ID = PauseMenuID;

}  // namespace

// Valid only while the button page is the open list. With another page in _MenuItems the cast to a
// reference throws std::bad_cast.
GUIButtonConfiguration& PauseMenu::ButtonPage() const {
    return dynamic_cast<GUIButtonConfiguration&>(*_MenuItems);
}

void PauseMenu::OpenButtonPage() {
    if (_CloseLock) _MenuFrame->SetActiveButtons(true, false);
    SetCaption(ID::TitleButtonSettingP1);
    _MenuItems = Builder::CreateButtonConfiguration(Templates()._MenuMultiItem, ClearList(), _SaveData->_ButtonConfig);
    ShowPadBehindButtons();
    // Also starts the edit copy equal to the stored record, so a page left untouched commits what
    // was there before.
    PreviewButtons(_SaveData->_ButtonConfig);
    _Phase = Phase::ButtonConfigurationOpenWait;
}

void PauseMenu::ShowPadBehindButtons() {
    InputWrapper& input = InputWrapper::Instance();
    // With a Bluetooth pad in use, the on-screen pad is left as it is.
    if (input.GetEnableBluetoothPad()) return;
    input.SetActiveVirtualPad(true);
    // The pad is only a picture here; touches must pass through it to the rows of the page.
    input.SetRaycastVirtualPad(false);
}

// Keeps the record as the pending edit that AcceptButtons later checks and commits. The
// transparency is changed on a local copy, so the preview's value does not reach the stored pad
// settings.
void PauseMenu::PreviewButtons(const ButtonConfigSaveData& buttons) {
    _EditButtonConfigSave = buttons;
    VirtualPadConfigSaveData pad = _SaveData->_VirtualPadConfig;
    pad._Transparent = SettingButtonVirtualPadAlpha;
    SetVirtualPadConfig(CurrentDirection(), pad, buttons);
}

bool PauseMenu::ReadButtonPage(bool close) {
    const auto page =
        Builder::CalcurateButtonConfiguration(ButtonPage(), _SaveData->_ButtonConfig, close, *_AutoRapidManager);
    // Updates the pad only when the page differs from the last preview, not on each frame.
    if (page.record != _EditButtonConfigSave) PreviewButtons(page.record);
    return page.initialize;
}

void PauseMenu::UpdateButtonConfiguration() {
    // The frame's close button counts only under _CloseLock; going back counts in either case.
    const bool leaving = IsBack() || (_CloseLock && _Selection.id == ID::Close);
    const int confirmed = _MenuItems->GetFixID();
    if (ReadButtonPage(leaving)) {
        Ask(TLocalizeText::DialogMesSettingReset, Phase::ButtonConfigurationInitializeDialogOpenWait);
        HidePadForDialog();
    } else if (leaving) {
        // A refused assignment keeps the page open, and its notice has already been set up.
        if (!AcceptButtons()) return;
        InputWrapper::Instance().SetActiveVirtualPad(false);
        InputWrapper::Instance().SetRaycastVirtualPad(true);
        LeaveList(Phase::ButtonConfigurationCloseWait);
    } else if ((confirmed == ID::ChangePlayer1 || confirmed == ID::ChangePlayer2) && AcceptButtons()) {
        // Must follow AcceptButtons, which checks the player on display. The caption is chosen
        // afterwards, from the player now shown.
        ButtonPage().ChangePlayer(confirmed);
        SetCaption(ButtonPage().IsDisplayPlayer1() ? ID::TitleButtonSettingP1 : ID::TitleButtonSettingP2);
    }
}

/// Commits the page, or says that the player shown could not start a game with it.
bool PauseMenu::AcceptButtons() {
    if (!Builder::IsEnableKeyAssign(_EditButtonConfigSave, ButtonPage().IsDisplayPlayer1())) {
        Tell(TLocalizeText::DialogMesNoRequiredKey, Phase::ButtonConfigurationUnEnableDialogOpenWait);
        HidePadForDialog();
        return false;
    }
    // Needs the old record, so it comes before Commit overwrites it. SetRapidSpeed comes after,
    // since it reads the committed one.
    UpdateAutoRapidState(*_AutoRapidManager, _SaveData->_ButtonConfig, _EditButtonConfigSave);
    Commit(_SaveData->_ButtonConfig, _EditButtonConfigSave);
    SetRapidSpeed(_SaveData->_ButtonConfig);
    return true;
}

void PauseMenu::AwaitKeyNotice() {
    if (!AwaitAnswer(Phase::ButtonConfiguration)) return;
    ShowPadBehindButtons();
    TapEffectManager::Instance().SetEnable(false);
}

void PauseMenu::AwaitButtonRestore() {
    // The next frame previews what the page then shows; the other player's rows have not been reset.
    if (AwaitAnswer(Phase::ButtonConfiguration, [&] { Builder::InitilizeDisplay(ButtonPage()); })) {
        ShowPadBehindButtons();
    }
}

// In the score modes the way back leads to the top menu; in the other modes it leads to the
// settings list.
void PauseMenu::ReturnFromButtonPage() {
    if (!EmuraterDefine::IsScoreMode(_GameMode)) return OpenLogSettingMenu();
    if (_CloseLock) _MenuFrame->SetActiveButtons(false, false);
    OpenLogOptionMenu(true, Phase::Pause);
}

}  // namespace QX_Application

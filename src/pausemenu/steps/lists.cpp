// The top menu, the settings list, and the resets that end the pause menu.

#include "emulator/sound_setting.h"
#include "gui/manual/manual.h"
#include "gui/option/gui_single_menu.h"
#include "gui/overlay/fade.h"
#include "input/input_wrapper.h"
#include "pausemenu/pause_menu.h"

namespace QX_Application {
namespace {

using ID = PauseMenuID;
using T = TLocalizeText;

}  // namespace

void PauseMenu::OpenList(std::initializer_list<int> items) {
    GUISingleMenu::Info info;
    // The item ID serves as both the row's identity and the key to its caption. It is also what
    // GetFixID() is matched against in the steps below, so the order of the rows can change
    // freely.
    for (const int item : items) info.infoItems.emplace_back(item, ID::GetCaption(item));
    auto list = std::make_unique<GUISingleMenu>();
    list->Init(std::move(info), Templates()._MenuItem, ClearList());
    list->OpenMenu();
    _MenuItems = std::move(list);
}

void PauseMenu::OpenLogOptionMenu(bool titleChange, Phase next) {
    // Callers pass false when the caption still stands, as after the manual, which never replaces
    // it.
    if (titleChange) SetCaption(ID::TitleTop);
    // Only original mode offers the slots and the full settings list. Other modes get a restart
    // and go directly to the button page, so ReturnFromButtonPage() has more than one place to
    // return to.
    if (EmuraterDefine::IsOriginalMode(_GameMode)) {
        OpenList({ID::OptionMenuLoad, ID::OptionMenuSave, ID::OptionMenuSetting, ID::OptionMenuManual,
                  ID::OptionMenuOnlineRanking, ID::OptionMenuGameReset, ID::OptionMenuScoreRankingReset,
                  ID::OptionMenuToTitle});
    } else {
        OpenList({ID::OptionMenuGameRestart, ID::SettingMenuButton, ID::OptionMenuManual, ID::OptionMenuOnlineRanking,
                  ID::OptionMenuToTitle});
    }
    _Phase = next;
}

void PauseMenu::UpdatePause() {
    // Under the close lock, Back is ignored and the step goes on to the rows. _CancelClose is set
    // before Close() and marks this way out; choosing OptionMenuToGame closes without it.
    if (IsBack() && !_CloseLock) {
        _CancelClose = true;
        return Close();
    }
    switch (_MenuItems->GetFixID()) {
    case ID::OptionMenuLoad:
        // Releases the rows now and builds the slot screen on the next step, through the case for
        // PauseToLoadClose.
        return LeaveList(Phase::PauseToLoadClose);
    case ID::OptionMenuSave:
        return LeaveList(Phase::PauseToSaveClose);
    case ID::OptionMenuSetting:
        return OpenLogSettingMenu();
    case ID::OptionMenuManual:
        return OpenManual();
    case ID::OptionMenuOnlineRanking:
        return StartRankings();
    case ID::OptionMenuGameReset:
        return Ask(T::DialogMesGameReset, Phase::PauseResetConfirmeDialogOpenWait);
    case ID::OptionMenuScoreRankingReset:
        return Ask(T::DialogMesScoreRankingReset, Phase::PauseResetScoreRankngConfirmeDialogOpenWait);
    case ID::OptionMenuToTitle:
        return Ask(T::DialogMesTitleReutrn, Phase::PauseToTitleConfirmeDialogOpenWait);
    case ID::OptionMenuToGame:
        return Close();
    case ID::OptionMenuGameRestart:
        return Ask(T::DialogMesGameRestart, Phase::PauseRestartConfirmeDialogOpenWait);
    case ID::SettingMenuButton:
        return OpenButtonPage();
    case ID::SettingMenuRankingReset:
        return Ask(T::DialogMesRankingReset, Phase::RankingResetDialogOpenWait);
    default:
        return;
    }
}

void PauseMenu::OpenManual() {
    _ManualCmp->Open(Manual::Mode::Normal, _SaveData->_ButtonConfig, /*returnLock=*/false, _CloseLock);
    _Phase = Phase::ManualOpenWait;
}

void PauseMenu::AwaitManualPage() {
    // The list stays until the manual reports that it is on display, so the menu does not vanish
    // while the manual is still opening.
    if (_ManualCmp->IsDisplay()) LeaveList(Phase::ManualWait);
}

void PauseMenu::AwaitManualEnd() {
    if (!_ManualCmp->IsEnd()) return;
    // Leaving the manual by its exit closes the whole pause menu, unless the lock forbids it. In
    // that case, as after an ordinary return, the top list is rebuilt, because AwaitManualPage()
    // released it.
    if (_ManualCmp->IsExit() && !_CloseLock) return Close();
    OpenLogOptionMenu(false, Phase::Pause);
}

void PauseMenu::OpenLogSettingMenu() {
    SetCaption(ID::TitleSetting);
    OpenSettingRows();
    _Phase = Phase::SelectSettingOpenWait;
}

// Builds the rows alone. Caption and phase are left to the caller.
void PauseMenu::OpenSettingRows() {
    OpenList({ID::SettingMenuGame, ID::SettingMenuButton, ID::SettingMenuDisplay, ID::SettingMenuSound,
              ID::SettingMenuUser, ID::SettingMenuVirtualPad, ID::SettingMenuInitialize});
}

void PauseMenu::UpdateSelectSetting() {
    // Must return at once: LeaveList() releases _MenuItems, which the switch below would read.
    if (IsBack()) return LeaveList(Phase::SelectSettingCloseWait);
    switch (_MenuItems->GetFixID()) {
    case ID::SettingMenuGame:
        return OpenGameSettings();
    case ID::SettingMenuButton:
        return OpenButtonPage();
    case ID::SettingMenuDisplay:
        return OpenScreenSettings(ID::Layout);
    case ID::SettingMenuSound:
        return OpenSoundPage();
    case ID::SettingMenuUser:
        return OpenUserPage();
    case ID::SettingMenuProfile:
        return RequestProfile();
    case ID::SettingMenuVirtualPad:
        // Coming from the list, the OpenWait phase is needed so that EnterPadPage() runs and
        // switches the live pad on.
        return OpenPadPage(Phase::VirtualPadConfigurationOpenWait);
    case ID::SettingMenuRankingReset:
        return Ask(T::DialogMesRankingReset, Phase::RankingResetDialogOpenWait);
    case ID::SettingMenuInitialize:
        return Ask(T::DialogMesAllReset, Phase::SelectSettingInitializeDialogOpenWait);
    default:
        return;
    }
}

// The next phase must be one whose step does not use _MenuItems, since the list is gone from here
// on until another page builds one.
void PauseMenu::LeaveList(Phase next) {
    Release(_MenuItems);
    _Phase = next;
}

void PauseMenu::StartRestoreAll() {
    FadeOutTo(Phase::InitializeResetFadeWait);
    // Takes the direction from a fresh default record, because the stored one is not reset until
    // RestoreAll() runs at the end of the fade.
    ScreenWrapper::Instance().SetDisplayDirection(DisplayConfigSaveData::Reset().GetDirection());
}

void PauseMenu::AwaitResetFade() {
    if (!Fade::Instance().GetEndFadeOut()) return;
    // The order matters: ApplyStoredSettings() reads _SaveData, so the defaults must be in place
    // before it runs. _Phase has to stay as it is until the request is chosen below; both other
    // fades end in a plain GameReset.
    if (_Phase == Phase::InitializeResetFadeWait) RestoreAll();
    ApplyStoredSettings();
    EndWith(_Phase == Phase::ResetScoreRankingFadeWait ? Request::GameAndScoreRankingReset : Request::GameReset);
}

/// The game settings of the other version are not this game's, and stay.
void PauseMenu::RestoreAll() {
    // Copies the records before they are wiped, both to put one back and to see whether anything
    // changed. In GameModeOriginal, for example, _GameConfigOverSea returns to its old value while
    // _GameConfigOriginal stays reset.
    const SettingsRecords before = *_SaveData;
    _SaveData->Initialize();
    if (_GameMode == EmuraterDefine::GameModeOriginal) _SaveData->_GameConfigOverSea = before._GameConfigOverSea;
    if (_GameMode == EmuraterDefine::GameModeOverseas) _SaveData->_GameConfigOriginal = before._GameConfigOriginal;
    // Compares only the SettingsRecords part and saves nothing if the settings already had their
    // default values.
    if (before != static_cast<const SettingsRecords&>(*_SaveData)) _SaveData->Commit();
}

// Pushes the saved records to the pad, screen, sound and rapid fire. Anything a page had previewed
// without saving is replaced by the stored values.
void PauseMenu::ApplyStoredSettings() {
    const ButtonConfigSaveData& buttons = _SaveData->_ButtonConfig;
    ShowPad(_SaveData->_VirtualPadConfig);
    SetDisplayConfig(*_GameScreen, _SaveData->_DisplayConfig, _GameMode);
    SetSoundSetting(*_GameScreen, *_SoundManager, _SaveData->_SoundConfig);
    UpdateAutoRapidState(*_AutoRapidManager, buttons, buttons);
    SetRapidSpeed(buttons);
    _AutoRapidManager->SetRapidCancel(false, false);
    for (const PadButton button : AllIds<PadButton>) {
        // Relies on the order of PadButton: the buttons up to and including R2 are covered, and
        // later ones are left as they are.
        if (button <= PadButton::R2) InputWrapper::Instance().SetButtonDisplayVirtualPad(PadID::Pad1, button, false);
    }
}

}  // namespace QX_Application

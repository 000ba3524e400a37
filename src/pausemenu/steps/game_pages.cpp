// The game settings. They are never previewed: a change reaches the game only through a reset.

#include "pausemenu/pages/using_game_configuration_menu.h"
#include "pausemenu/pause_menu.h"

namespace QX_Application {
namespace {

using Builder = UsingGameConfigurationMenu;
using ID = PauseMenuID;
using T = TLocalizeText;

}  // namespace

// What differs between the top page and the detail page, so that the reading, asking and answering
// steps can be written once for both.
struct PauseMenu::GamePage {
    Builder::Mode mode;
    Phase shown;
    Phase askingToReset;
    Phase askingToRevert;
};

const PauseMenu::GamePage& PauseMenu::CurrentGamePage() const {
    static constexpr GamePage Top{Builder::Mode::TopMenu, Phase::GameConfiguration,
                                  Phase::GameConfigurationChangeResetDialogOpenWait,
                                  Phase::GameConfigurationRestoreDialogOpenWait};
    static constexpr GamePage Detail{Builder::Mode::DetailSettingMenu, Phase::DetailSetting,
                                     Phase::DetailChangeResetDialogOpenWait, Phase::DetailRestoreDialogOpenWait};
    // Relies on the order of the enum: each phase of the top page, its dialogs included, must come
    // before DetailSettingOpenWait. The result refers to a static object, so callers may keep it
    // while _Phase changes.
    return _Phase < Phase::DetailSettingOpenWait ? Top : Detail;
}

void PauseMenu::OpenGameSettings() {
    // The working copy is loaded here alone, on entry from the settings list. Moving between the
    // top and detail pages keeps it, which is how edits on one survive a visit to the other.
    _EditGameConfigSave = Builder::AsShown(GetGameConfigSaveData());
    OpenGameTopPage(ID::Difficulty);
}

void PauseMenu::OpenGameTopPage(int cursorItemID) {
    SetCaption(ID::TitleGameSetting);
    _MenuItems = Builder::CreateGameConfiguration(Templates()._MenuItem, ClearList(), _EditGameConfigSave,
                                                  Builder::Mode::TopMenu, cursorItemID);
    _Phase = Phase::GameConfigurationOpenWait;
}

void PauseMenu::OpenGameDetailPage() {
    SetCaption(ID::TitleDetailSetting);
    _MenuItems = Builder::CreateGameConfiguration(Templates()._MenuItem, ClearList(), _EditGameConfigSave,
                                                  Builder::Mode::DetailSettingMenu, ID::None);
    _Phase = Phase::DetailSettingOpenWait;
}

// Stores the rows' state in the working copy only; nothing is saved here. The result tells the
// caller that the restore row was chosen and a question is due.
bool PauseMenu::ReadGamePage(bool close) {
    const auto page = Builder::CalcurateGameConfiguration(Page(), GetGameConfigSaveData(), _EditGameConfigSave,
                                                          CurrentGamePage().mode, close);
    _EditGameConfigSave = page.record;
    return page.initialize;
}

void PauseMenu::UpdateGameConfiguration() {
    if (ReadGamePage(IsBack())) {
        Ask(T::DialogMesSettingReset, Phase::GameConfigurationInitializeDialogOpenWait);
    } else if (IsBack()) {
        // On a refusal MayLeaveGamePage() has already opened the question, so the phase must not
        // be touched here.
        if (MayLeaveGamePage()) _Phase = Phase::GameConfigurationCloseWait;
    } else if (_MenuItems->GetFixID() == ID::DetailSetting) {
        LeaveList(Phase::GameConfigurationToDetailSettingCloseWait);
    }
}

void PauseMenu::UpdateDetailSetting() {
    if (ReadGamePage(IsBack())) {
        Ask(T::DialogMesSettingReset, Phase::DetailSettingInitializeDialogOpenWait);
    } else if (IsBack()) {
        // Leaves without asking about changes. They travel in the working copy to the top page,
        // which checks them when it is left.
        LeaveList(Phase::DetailSettingCloseWait);
    }
}

bool PauseMenu::MayLeaveGamePage() {
    // Compares whole records, not whether something was touched: a value changed from A to B and
    // back to A raises no question.
    if (_EditGameConfigSave == _NowGameConfigSave) return true;
    Ask(T::DialogMesGameSettingChange, CurrentGamePage().askingToReset);
    return false;
}

void PauseMenu::AwaitGameRestore() {
    const GamePage& page = CurrentGamePage();
    AwaitAnswer(page.shown, [&] {
        _EditGameConfigSave = Builder::InitilizeDisplay(Page(), page.mode, _EditGameConfigSave, _GameMode);
    });
}

void PauseMenu::AwaitGameReset() {
    const GamePage& page = CurrentGamePage();
    const bool answered = AwaitAnswer(page.askingToRevert, [&] {
        // The commit comes before the fade because the fade ends in a reset. In other modes the
        // fade runs without saving the record.
        if (EmuraterDefine::IsOriginalMode(_GameMode)) Commit(GetGameConfigSaveData(), _EditGameConfigSave);
        FadeOutTo(Phase::ResetFadeWait);
    });
    // The phase separates the two answers. A yes has moved on to the fade, while a no leaves
    // askingToRevert, which still needs its own question opened. While the first dialog is
    // unanswered, nothing happens.
    if (answered && _Phase == page.askingToRevert) Ask(T::DialogMesGameSettingCancel, page.askingToRevert);
}

void PauseMenu::AwaitGameRevert() {
    const GamePage& page = CurrentGamePage();
    // Puts the compared record back into both the rows and the working copy, so the next attempt
    // to leave finds them equal. Otherwise the edits stay and the page is shown again.
    AwaitAnswer(page.shown, [&] { _EditGameConfigSave = Builder::SetDisplay(Page(), page.mode, _NowGameConfigSave); });
}

}  // namespace QX_Application

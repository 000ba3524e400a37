// The screen page and the filter page. Both preview at once; only a new direction asks before it turns the menu too.

#include <algorithm>

#include "gui/frame/gui_menu_frame.h"
#include "gui/overlay/fade.h"
#include "pausemenu/pages/using_display_configuration_menu.h"
#include "pausemenu/pause_menu.h"

namespace QX_Application {

// The phases for one way of leaving the screen page. The ways share LeaveScreenPage,
// MayLeaveScreenPage and AwaitRotationAnswer and differ only in these rows. The value of waiting
// must be unique among them, because AwaitRotationAnswer finds its row by it.
struct PauseMenu::ScreenExit {
    Phase unturned;  // when the direction has not changed
    // Passed to Ask along with the question about the new direction.
    Phase asking;
    Phase waiting;
    // Where the menu goes on when the player keeps the old direction.
    Phase refused;
    // The phase of the fade to the new direction. PauseCloseWait here means that there is no fade.
    Phase turning;

    static const ScreenExit Back, Close, Layout, Filter;
};

namespace {

using Builder = UsingDisplayConfigurationMenu;
using ID = PauseMenuID;
using T = TLocalizeText;
using enum PauseMenuPhase;

// Lower than the alpha of the ordinary menu, so more of the game picture shows through while its
// settings are being tried.
constexpr float PreviewBackAlpha = 0.5F;
constexpr float MenuBackAlpha = 0.8F;

}  // namespace

const PauseMenu::ScreenExit PauseMenu::ScreenExit::Back{
    DisplayConfigurationCloseWait, DisplayConfigurationRotationConfirmDialogOpenWait,
    DisplayConfigurationRotationConfirmDialogWait, DisplayConfigurationCloseWait,
    DisplayConfigurationRotateChangeFadeOutWait};
// Closing uses one phase for three outcomes. AwaitRotationAnswer relies on this: it takes
// PauseCloseWait as the sign to skip the fade and to call Close after either answer.
const PauseMenu::ScreenExit PauseMenu::ScreenExit::Close{
    PauseCloseWait, DisplayConfigurationRotationConfirmDialogOpenWaitExit,
    DisplayConfigurationRotationConfirmDialogWaitExit, PauseCloseWait, PauseCloseWait};
const PauseMenu::ScreenExit PauseMenu::ScreenExit::Layout{
    DisplayConfigurationToLayoutCloseWait, DisplayConfigurationRotationConfirmDialogOpenWaitToLayout,
    DisplayConfigurationRotationConfirmDialogWaitToLayout, DisplayConfigurationCloseWaitToLayout,
    DisplayConfigurationRotateChangeFadeOutWaitToLayout};
const PauseMenu::ScreenExit PauseMenu::ScreenExit::Filter{
    DisplayConfigurationToFilterCloseWait, DisplayConfigurationRotationConfirmDialogOpenWait4ToFilter,
    DisplayConfigurationRotationConfirmDialogWaitToFilter, DisplayConfigurationCloseWaitToFilter,
    DisplayConfigurationRotateChangeFadeOutWaitToFilter};

void PauseMenu::OpenScreenSettings(int cursorItemID) {
    _EditDisplayConfigSave = _SaveData->_DisplayConfig;
    OpenScreenPage(cursorItemID);
}

// Unlike OpenScreenSettings, this leaves the edit copy alone. After a restore that turns the
// screen, the page is opened again from defaults that exist only in that copy.
void PauseMenu::OpenScreenPage(int cursorItemID) {
    SetCaption(ID::TitleDisplaySetting);
    _MenuItems = Builder::CreateDisplayConfiguration(Templates()._MenuItem, ClearList(), _EditDisplayConfigSave,
                                                     Builder::Mode::TopMenu, cursorItemID);
    _Phase = DisplayConfigurationOpenWait;
}

void PauseMenu::EnterScreenPage() {
    _MenuFrame->SetAlfaBackImage(PreviewBackAlpha);
    _Phase = DisplayConfiguration;
}

void PauseMenu::PreviewScreen(const DisplayConfigSaveData& display) {
    // The whole display config is applied again, but only when the record differs from the one
    // previewed last.
    if (std::exchange(_EditDisplayConfigSave, display) != display) SetDisplayConfig(*_GameScreen, display, _GameMode);
}

bool PauseMenu::ReadScreenPage(bool close) {
    const auto page = Builder::CalcurateDisplayConfiguration(Page(), _SaveData->_DisplayConfig, _EditDisplayConfigSave,
                                                             Builder::Mode::TopMenu, close);
    // The page's wish to save is not acted on here. The commit waits for MayLeaveScreenPage,
    // because a new direction has to be confirmed before it is stored.
    PreviewScreen(page.record);
    return page.initialize;
}

void PauseMenu::UpdateDisplayConfiguration() {
    // The checks run in order of rank: a reset request comes before Back, and Back before the rows
    // that open another page.
    if (ReadScreenPage(IsBack())) {
        Ask(T::DialogMesSettingReset, DisplayConfigurationInitializeDialogOpenWait);
    } else if (IsBack()) {
        LeaveScreenPage(ScreenExit::Back);
    } else if (_MenuItems->GetFixID() == ID::Layout) {
        LeaveScreenPage(ScreenExit::Layout);
    } else if (_MenuItems->GetFixID() == ID::Filter) {
        LeaveScreenPage(ScreenExit::Filter);
    }
}

bool PauseMenu::CloseScreenPage() {
    // Reading with close set takes over the last values. A result of false means that the rotation
    // question has been asked, so the caller must not close the menu yet.
    ReadScreenPage(true);
    return MayLeaveScreenPage(ScreenExit::Close);
}

void PauseMenu::LeaveScreenPage(const ScreenExit& exit) {
    if (MayLeaveScreenPage(exit)) LeaveList(exit.unturned);
}

/// Commits the page, or asks about its new direction first.
bool PauseMenu::MayLeaveScreenPage(const ScreenExit& exit) {
    // The edited direction is compared with the one in use, not with the stored one. The two can
    // differ after a restore has turned the screen without committing.
    if (_EditDisplayConfigSave.GetDirection() != CurrentDirection()) {
        Ask(T::DialogMesDisplayRotateConfirm, exit.asking);
        return false;
    }
    Commit(_SaveData->_DisplayConfig, _EditDisplayConfigSave);
    return true;
}

void PauseMenu::AwaitRotationAnswer() {
    const std::array exits{ScreenExit::Back, ScreenExit::Close, ScreenExit::Layout, ScreenExit::Filter};
    // The row is found by its waiting phase. In
    // DisplayConfigurationRotationConfirmDialogWaitToLayout the search stops at index 2, which is
    // Layout. A phase that is in no row would give index 4, and at() would throw, so this method
    // may run only in the four waiting phases.
    const ScreenExit& exit = exits.at(std::ranges::find(exits, _Phase, &ScreenExit::waiting) - exits.begin());
    const bool answered = AwaitAnswer(exit.refused, [&] {
        ScreenWrapper::Instance().SetDisplayDirection(_EditDisplayConfigSave.GetDirection());
        // When the menu is closing there is nothing to build anew in the new direction, so no fade
        // is started.
        if (exit.turning != PauseCloseWait) FadeOutTo(exit.turning);
    });
    if (!answered) return;

    // A refusal keeps the direction that the menu stands in. After a restore, that is not yet the stored one.
    DisplayConfigSaveData display = _EditDisplayConfigSave;
    display.SetDirection(CurrentDirection());
    PreviewScreen(display);
    Commit(_SaveData->_DisplayConfig, display);
    if (_Phase == PauseCloseWait) {
        Close();
    } else if (_Phase == exit.refused) {
        // Only a refusal still has the old list to release here. After a yes, the phase is
        // exit.turning, and AwaitRotationFade replaces the whole menu.
        Release(_MenuItems);
    }
}

void PauseMenu::AwaitScreenRestore() {
    AwaitAnswer(DisplayConfiguration, [&] {
        const auto defaults = Builder::InitilizeDisplay(Page(), Builder::Mode::TopMenu, _EditDisplayConfigSave);
        // With the direction unchanged, the defaults can be shown at once and no fade is needed.
        if (defaults.GetDirection() == _EditDisplayConfigSave.GetDirection()) return PreviewScreen(defaults);
        // The copy is set directly instead of through PreviewScreen, so the picture does not
        // change yet. AwaitRotationFade applies the config once the screen is dark. Nothing is
        // committed before the player leaves the page.
        _EditDisplayConfigSave = defaults;
        FadeOutTo(DisplayConfigurationRotateChangeFadeOutWaitInitializedDiff);
        ScreenWrapper::Instance().SetDisplayDirection(defaults.GetDirection());
    });
}

/// Behind the fade, builds the menu anew in the new direction.
void PauseMenu::AwaitRotationFade() {
    if (!Fade::Instance().GetEndFadeOut()) return;
    // Only the restore still has its config to apply. The other fades come from
    // AwaitRotationAnswer, which has already previewed and committed the record.
    if (_Phase == DisplayConfigurationRotateChangeFadeOutWaitInitializedDiff) {
        SetDisplayConfig(*_GameScreen, _EditDisplayConfigSave, _GameMode);
    }
    _Vertical = !IsLandscape(CurrentDirection());
    Fade::Instance().StartFadeIn(false);
    CloseLogOptionMenu();
    OpenFrame(_Phase == DisplayConfigurationRotateChangeFadeOutWait ? ID::TitleSetting : ID::TitleTop);

    // The first case sets its phase itself because it returns to the setting rows. In the others,
    // the method that opens the page sets the phase.
    switch (_Phase) {
    case DisplayConfigurationRotateChangeFadeOutWait:
        OpenSettingRows();
        _MenuFrame->SetAlfaBackImage(MenuBackAlpha);
        _Phase = DisplayConfigurationRotateChangeFadeInWait;
        return;
    case DisplayConfigurationRotateChangeFadeOutWaitToLayout:
        return OpenLayoutMenu();
    case DisplayConfigurationRotateChangeFadeOutWaitToFilter:
        return OpenFilterPage();
    default:
        // Reached after a restore. The page opens again with the defaults from the edit copy,
        // which are not stored yet.
        return OpenScreenPage(ID::Layout);
    }
}

void PauseMenu::AwaitRotatedSettings() {
    // The setting rows become active only when the fade has ended.
    if (Fade::Instance().GetEndFadeIn()) _Phase = SelectSetting;
}

void PauseMenu::ReturnFromScreenPage() {
    // Undoes the lighter background set in EnterScreenPage.
    _MenuFrame->SetAlfaBackImage(MenuBackAlpha);
    OpenLogSettingMenu();
}

void PauseMenu::OpenFilterPage() {
    // MayLeaveScreenPage or AwaitRotationAnswer has committed the screen page before this point,
    // so loading the stored record loses no edits.
    _EditDisplayConfigSave = _SaveData->_DisplayConfig;
    SetCaption(ID::TitleFilterSetting);
    _MenuItems = Builder::CreateDisplayConfiguration(Templates()._MenuItem, ClearList(), _EditDisplayConfigSave,
                                                     Builder::Mode::FilterMenu, ID::FilterCRT);
    _Phase = DisplayConfigurationFilterOpenWait;
}

void PauseMenu::PreviewFilter(const DisplayConfigSaveData& display) {
    if (std::exchange(_EditDisplayConfigSave, display) != display) SetDisplayFilter(*_GameScreen, display);
}

bool PauseMenu::ReadFilterPage(bool close) {
    const auto page = Builder::CalcurateDisplayConfiguration(Page(), _SaveData->_DisplayConfig, _EditDisplayConfigSave,
                                                             Builder::Mode::FilterMenu, close);
    PreviewFilter(page.record);
    // The filter page can commit while it is being read, since nothing on it needs a confirmation
    // first.
    if (page.changeSaveData) Commit(_SaveData->_DisplayConfig, page.record);
    return page.initialize;
}

void PauseMenu::UpdateFilter() {
    if (ReadFilterPage(IsBack())) {
        Ask(T::DialogMesSettingReset, DisplayConfigurationFilterInitializeDialogOpenWait);
    } else if (IsBack()) {
        LeaveList(DisplayConfigurationFilterCloseWait);
    }
}

void PauseMenu::AwaitFilterRestore() {
    AwaitAnswer(DisplayConfigurationFilter, [&] {
        // Only a preview. ReadFilterPage commits the defaults when the page next reports a change
        // to save.
        PreviewFilter(Builder::InitilizeDisplay(Page(), Builder::Mode::FilterMenu, _EditDisplayConfigSave));
    });
}

}  // namespace QX_Application

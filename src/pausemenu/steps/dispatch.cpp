// Which step each phase of the pause menu runs.

#include <algorithm>

#include "input/input_wrapper.h"
#include "pausemenu/pause_menu.h"

namespace QX_Application {
namespace {

using enum PauseMenuPhase;

// One row of the table below: a Step() call that finds _Phase equal to `phase` only sets it to
// `next`. The step of `next` runs on the following call, so the row costs exactly one call of
// Step().
struct Pass {
    PauseMenuPhase phase;
    PauseMenuPhase next;
};

/// The phases that only let one frame go by.
constexpr Pass Passes[] = {
    {PauseOpenWait, Pause},
    {PauseResetConfirmeDialogOpenWait, PauseResetConfirmeDialogWait},
    {PauseRestartConfirmeDialogOpenWait, PauseRestartConfirmeDialogWait},
    {PauseResetScoreRankngConfirmeDialogOpenWait, PauseResetScoreRankngConfirmeDialogWait},
    {PauseToTitleConfirmeDialogOpenWait, PauseToTitleConfirmeDialogWait},
    {PauseCloseWait, End},
    {SelectSettingOpenWait, SelectSetting},
    {SelectSettingInitializeDialogOpenWait, SelectSettingInitializeDialogWait},
    {GameConfigurationOpenWait, GameConfiguration},
    {GameConfigurationInitializeDialogOpenWait, GameConfigurationInitializeDialogWait},
    {GameConfigurationChangeResetDialogOpenWait, GameConfigurationChangeResetDialogWait},
    {GameConfigurationRestoreDialogOpenWait, GameConfigurationRestoreDialogWait},
    {DetailSettingOpenWait, DetailSetting},
    {DetailSettingInitializeDialogOpenWait, DetailSettingInitializeDialogWait},
    {DetailChangeResetDialogOpenWait, DetailChangeResetDialogWait},
    {DetailRestoreDialogOpenWait, DetailRestoreDialogWait},
    {ButtonConfigurationOpenWait, ButtonConfiguration},
    {ButtonConfigurationUnEnableDialogOpenWait, ButtonConfigurationUnEnableDialogWait},
    {ButtonConfigurationInitializeDialogOpenWait, ButtonConfigurationInitializeDialogWait},
    {DisplayConfigurationRotationConfirmDialogOpenWait, DisplayConfigurationRotationConfirmDialogWait},
    {DisplayConfigurationRotationConfirmDialogOpenWaitExit, DisplayConfigurationRotationConfirmDialogWaitExit},
    {DisplayConfigurationRotationConfirmDialogOpenWaitToLayout, DisplayConfigurationRotationConfirmDialogWaitToLayout},
    {DisplayConfigurationRotationConfirmDialogOpenWait4ToFilter, DisplayConfigurationRotationConfirmDialogWaitToFilter},
    {DisplayConfigurationInitializeDialogOpenWait, DisplayConfigurationInitializeDialogWait},
    {DisplayConfigurationLayoutOpenWait, DisplayConfigurationLayout},
    {DisplayConfigurationPositionSizeOpenWait, DisplayConfigurationPositionSize},
    {DisplayConfigurationFilterOpenWait, DisplayConfigurationFilter},
    {DisplayConfigurationFilterInitializeDialogOpenWait, DisplayConfigurationFilterInitializeDialogWait},
    {SoundConfigurationOpenWait, SoundConfiguration},
    {SoundConfigurationInitializeDialogOpenWait, SoundConfigurationInitializeDialogWait},
    {ProfileConfigurationOpenWait, ProfileConfiguration},
    {ProfileSettingRequestDialogOpenWait, ProfileSettingRequestDialogWait},
    {UserConfigurationOpenWait, UserConfiguration},
    {UserConfigurationInitializeDialogOpenWait, UserConfigurationInitializeDialogWait},
    {VirtualPadConfigurationInitializeDialogOpenWait, VirtualPadConfigurationInitializeDialogWait},
    {VirtualPadLayoutOpenWait, VirtualPadLayout},
    {RankingResetDialogOpenWait, RankingResetDialogWait},
    {LoadMenuDeleteSaveConfirmDialogOpenWait, LoadMenuDeleteSaveConfirmDialogWait},
    {LoadMenuStateSaveGameSettingNoMatchDialogOpenWait, LoadMenuStateSaveGameSettingNoMatchDialogWait},
    {LoadMenuConfirmeDialogOpenWait, LoadMenuConfirmeDialogWait},
};

/// Any other phase without a step waits for a callback, or is never entered.
PauseMenuPhase PassOn(PauseMenuPhase phase) {
    // A linear search for the first row whose `phase` matches. PauseOpenWait, for example, gives
    // Pause. A phase that no row lists comes back unchanged, so the caller can assign the result
    // without checking it.
    const auto* found = std::ranges::find(Passes, phase, &Pass::phase);
    return found != std::end(Passes) ? found->next : phase;
}

}  // namespace

// Runs one step for the current phase. The steps move on by writing _Phase themselves, and the
// switch has already chosen its case by then, so a new phase takes effect on the next call. A
// phase that needs real work on opening must have a case here and no row in Passes, because the
// table is reached only through the default branch.
void PauseMenu::Step() {
    switch (_Phase) {
    case Pause:
        return UpdatePause();
    case PauseToLoadClose:
        return OpenSaveLoadMenu(TLocalizeText::CaptionLoad, LoadMenuOpen);
    case PauseToSaveClose:
        return OpenSaveLoadMenu(TLocalizeText::CaptionSave, SaveMenuOpen);
    // Reset and restart ask different questions but share one answer: both fade out into
    // ResetFadeWait and end in the same request. The phase passed first is the one to fall back to
    // when the action is not taken.
    case PauseResetConfirmeDialogWait:
    case PauseRestartConfirmeDialogWait:
        AwaitAnswer(Pause, [&] { FadeOutTo(ResetFadeWait); });
        return;
    // Kept apart from the plain reset because AwaitResetFade() reads the fade phase to choose its
    // request. ResetScoreRankingFadeWait is what makes it ask for the score ranking reset as well.
    case PauseResetScoreRankngConfirmeDialogWait:
        AwaitAnswer(Pause, [&] { FadeOutTo(ResetScoreRankingFadeWait); });
        return;
    case PauseToTitleConfirmeDialogWait:
        AwaitAnswer(Pause, [&] { EndWith(Request::ToTitle); });
        return;

    case SelectSetting:
        return UpdateSelectSetting();
    case SelectSettingInitializeDialogWait:
        AwaitAnswer(SelectSetting, [&] { StartRestoreAll(); });
        return;
    // LeaveList() has already released the settings rows, so the top menu is built anew, with its
    // caption. Passing PauseOpenWait lets one more call go by before Pause, whereas the return
    // from the slot screens goes straight to Pause.
    case SelectSettingCloseWait:
        return OpenLogOptionMenu(true, PauseOpenWait);

    case GameConfiguration:
        return UpdateGameConfiguration();
    // The top page and the detail page share their three dialog steps. No argument tells them
    // apart: CurrentGamePage() works out the page from _Phase, so these phases must keep their
    // places in the enum.
    case GameConfigurationInitializeDialogWait:
    case DetailSettingInitializeDialogWait:
        return AwaitGameRestore();
    case GameConfigurationChangeResetDialogWait:
    case DetailChangeResetDialogWait:
        return AwaitGameReset();
    case GameConfigurationRestoreDialogWait:
    case DetailRestoreDialogWait:
        return AwaitGameRevert();
    case GameConfigurationToDetailSettingCloseWait:
        return OpenGameDetailPage();
    // These pages have nothing to hand back, so they all return to a freshly built settings list.
    // The button, screen and pad pages have return steps of their own.
    case GameConfigurationCloseWait:
    case SoundConfigurationCloseWait:
    case ProfileConfigurationCloseWait:
    case UserConfigurationCloseWait:
        return OpenLogSettingMenu();
    case DetailSetting:
        return UpdateDetailSetting();
    // Goes back to the top game page with the cursor on the row that led here. OpenGameTopPage()
    // does not reload the record, so changes made on the detail page are still pending there.
    case DetailSettingCloseWait:
        return OpenGameTopPage(PauseMenuID::DetailSetting);

    case ButtonConfiguration:
        return UpdateButtonConfiguration();
    case ButtonConfigurationUnEnableDialogWait:
        return AwaitKeyNotice();
    case ButtonConfigurationInitializeDialogWait:
        return AwaitButtonRestore();
    case ButtonConfigurationCloseWait:
        return ReturnFromButtonPage();

    // This opening phase does work of its own instead of just letting a frame go by, which is why
    // it has a case here and no row in Passes.
    case DisplayConfigurationOpenWait:
        return EnterScreenPage();
    case DisplayConfiguration:
        return UpdateDisplayConfiguration();
    // The same question can be asked on several ways out of the screen page. All four waits run
    // one step without an argument, so at this point the phase is the only record of where the
    // player was heading.
    case DisplayConfigurationRotationConfirmDialogWait:
    case DisplayConfigurationRotationConfirmDialogWaitExit:
    case DisplayConfigurationRotationConfirmDialogWaitToLayout:
    case DisplayConfigurationRotationConfirmDialogWaitToFilter:
        return AwaitRotationAnswer();
    case DisplayConfigurationInitializeDialogWait:
        return AwaitScreenRestore();
    case DisplayConfigurationToFilterCloseWait:
    case DisplayConfigurationCloseWaitToFilter:
        return OpenFilterPage();
    case DisplayConfigurationToLayoutCloseWait:
    case DisplayConfigurationCloseWaitToLayout:
    case DisplayConfigurationPositionSizeCloseWait:
        return OpenLayoutMenu();
    case DisplayConfigurationRotateChangeFadeOutWait:
    case DisplayConfigurationRotateChangeFadeOutWaitToLayout:
    case DisplayConfigurationRotateChangeFadeOutWaitToFilter:
    case DisplayConfigurationRotateChangeFadeOutWaitInitialized:
    case DisplayConfigurationRotateChangeFadeOutWaitInitializedDiff:
        return AwaitRotationFade();
    case DisplayConfigurationRotateChangeFadeInWait:
        return AwaitRotatedSettings();
    case DisplayConfigurationCloseWait:
        return ReturnFromScreenPage();

    case DisplayConfigurationLayout:
        return UpdateLayout();
    // The item handed over names the page being left: Layout here, Filter when the filter page
    // closes.
    case DisplayConfigurationLayoutnCloseWait:
        return OpenScreenSettings(PauseMenuID::Layout);
    case DisplayConfigurationLayoutnCloseToPossitionWait:
        return OpenPositionSize();
    case DisplayConfigurationPositionSize:
        return UpdatePositionSize();

    case DisplayConfigurationFilter:
        return UpdateFilter();
    case DisplayConfigurationFilterInitializeDialogWait:
        return AwaitFilterRestore();
    case DisplayConfigurationFilterCloseWait:
        return OpenScreenSettings(PauseMenuID::Filter);

    case SoundConfiguration:
        return UpdateSound();
    case SoundConfigurationInitializeDialogWait:
        return AwaitSoundRestore();
    case ProfileConfigurationOpenStart:
        return OpenProfileSettingMenu();
    case ProfileConfiguration:
        return UpdateProfile();
    // This dialog has no action attached. Once it is answered, the profile page simply carries on.
    case ProfileSettingRequestDialogWait:
        AwaitAnswer(ProfileConfiguration);
        return;
    case UserConfiguration:
        return UpdateUser();
    case UserConfigurationInitializeDialogWait:
        return AwaitUserRestore();

    // Needs a step because EnterPadPage() has to switch the live pad on and stop it from taking
    // touches before the page runs.
    case VirtualPadConfigurationOpenWait:
        return EnterPadPage();
    case VirtualPadConfiguration:
        return UpdatePad();
    case VirtualPadConfigurationInitializeDialogWait:
        return AwaitPadRestore();
    case VirtualPadConfigurationCloseWait:
        return ReturnFromPadPage();
    case VirtualPadLayout:
        return UpdatePadLayout();
    // Passes VirtualPadConfiguration rather than its OpenWait phase, so EnterPadPage() is skipped.
    // The pad is still active and still takes no touches from the first entry, and the layout
    // editor changes neither.
    case VirtualPadLayoutCloseWait:
        return OpenPadPage(VirtualPadConfiguration);

    // Starts a chain of three requests. Each call names the phase to wait in and the phase that
    // follows: a yes leads to Wait1, Send2, Wait2, Send3, Wait3 and then Pause. The three wait
    // phases have no case and no table row, so Step() leaves them alone until something else moves
    // them on.
    case RankingResetDialogWait:
        AwaitAnswer(Pause, [&] { SendRankingReset(RankingResetRequestWait1, RankingResetRequestSend2); });
        return;
    case RankingResetRequestSend2:
        return SendRankingReset(RankingResetRequestWait2, RankingResetRequestSend3);
    case RankingResetRequestSend3:
        return SendRankingReset(RankingResetRequestWait3, Pause);

    case LoadMenuOpen:
        return AwaitSlotScreen(LoadMenuWait);
    case LoadMenuWait:
        return UpdateLoadMenu();
    case LoadMenuClose:
    case SaveMenuClose:
        return OpenLogOptionMenu(true, Pause);
    case LoadMenuDeleteSaveConfirmDialogWait:
        AwaitAnswer(LoadMenuWait, [&] { DeleteState(); });
        return;
    // Two different questions guard the same action. Whichever was asked, the fallback is the slot
    // screen and the action is LoadState().
    case LoadMenuStateSaveGameSettingNoMatchDialogWait:
    case LoadMenuConfirmeDialogWait:
        AwaitAnswer(LoadMenuWait, [&] { LoadState(); });
        return;
    case SaveMenuOpen:
        return AwaitSlotScreen(SaveMenuWait);
    case SaveMenuWait:
        return UpdateSaveMenu();
    case SaveMenuOverwriteDialogWait:
        AwaitAnswer(SaveMenuWait, [&] { SaveState(_AskedSlot); });
        return;
    case SaveMenuDeleteSaveConfirmWait:
        AwaitAnswer(SaveMenuWait, [&] { DeleteState(); });
        return;

    case ManualOpenWait:
        return AwaitManualPage();
    case ManualWait:
        return AwaitManualEnd();

    case RankingReserveScoreClean:
        return CleanReserveScore();
    case RankngGetRequest:
        return RequestTopList();
    case RankingTopWait:
        return AwaitTopList();
    case RankingMyWait:
        return AwaitNearList();
    case RankingListWait:
        return AwaitRankingView();

    // All three fades end in AwaitResetFade(), which reads _Phase again to decide whether to
    // restore the defaults first and which request to end with.
    case ResetFadeWait:
    case ResetScoreRankingFadeWait:
    case InitializeResetFadeWait:
        return AwaitResetFade();

    // Reached by the phases in Passes and by those that wait for something outside this switch.
    // For the latter PassOn() returns the same phase, so the assignment changes nothing.
    default:
        _Phase = PassOn(_Phase);
    }
}

/// Commits the page on show for the close button. False when a dialog must be answered first.
bool PauseMenu::ClosePage() {
    // Does what the Back button would do to save a page, with `true` in place of IsBack(), but
    // opens no other page. Most cases break to the final `return true`; the game, button and
    // screen pages return their own verdict, since they may have to hold the close back.
    switch (_Phase) {
    case GameConfiguration:
    case DetailSetting:
        // The page must be read before the check, because MayLeaveGamePage() compares the edited
        // record and would otherwise miss a change made in this same step. Unlike Back, closing
        // from the detail page asks about the reset right there, as the top page will not be
        // passed on the way out.
        ReadGamePage(true);
        return MayLeaveGamePage();
    case ButtonConfiguration:
        ReadButtonPage(true);
        return AcceptButtons();
    case DisplayConfiguration:
        return CloseScreenPage();
    case DisplayConfigurationLayout:
        ReadLayoutMenu(true);
        break;
    case DisplayConfigurationPositionSize:
        ReadPositionSize(true);
        break;
    case DisplayConfigurationFilter:
        ReadFilterPage(true);
        break;
    case SoundConfiguration:
        ReadSoundPage(true);
        break;
    case ProfileConfiguration:
        CommitProfile();
        break;
    case UserConfiguration:
        ReadUserPage(true);
        break;
    case VirtualPadConfiguration:
        ReadPadPage(true);
        break;
    case VirtualPadLayout:
        ReadPadLayout(true);
        // ReadPadPage() gives the pad its touches back when it closes, but ReadPadLayout() does
        // not. Without this line, closing from the layout editor would leave the pad deaf to
        // touches after the pause menu has gone.
        InputWrapper::Instance().SetRaycastVirtualPad(true);
        break;
    // Phases without an editable page have nothing to commit and do not hold the close back.
    default:
        break;
    }
    return true;
}

}  // namespace QX_Application

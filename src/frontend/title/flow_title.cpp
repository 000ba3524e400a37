/*
 * Drives the title screen by sending each update to the step that belongs to the current phase. An
 * update tracks touches, handles input, calculates the parts and then steps the phase, and a phase
 * set by an earlier stage is already seen by a later one. The news check, the pad connection and
 * the prefetch are stepped apart from this in `CalcSub`. Dialogs follow one pattern: `Ask` or
 * `Tell` opens one and sets a waiting phase, and that phase's step picks up the outcome.
 */
#include "frontend/title/flow_title.h"

#include "engine/host/host.h"
#include "gui/dialog/standard_dialogs.h"
#include "gui/manual/manual_page_list.h"
#include "gui/overlay/gui_waiting_manager.h"
#include "localisation/localize_manager_base.h"
#include "pausemenu/settings_apply.h"

namespace QX_Application {

void FlowTitle::InitSub() {
    Scene().rootCanvas.FillTurned(ScreenWrapper::Instance().GetCanvasRotation());
    CreateColumn();
    CreateSideButtons();
    Windows().manualCmp.Init(std::make_shared<ManualPageList>());
    ShowLettering();
    SettingsApply::SetControllerConfig(SaveData()._ControllerConfig);
}

void FlowTitle::TermSub() {
    Windows().manualCmp.Term();
    DestroySaveFrame();
    // Requests are switched off before the queue is cleared, so no save request can slip in after
    // the clearing.
    DialogManager::SystemDialogInstance().SetEnabledSaveRequest(false);
    DialogManager::SystemDialogInstance().ClearRequest();
    NetworkManager::singleton()->RemoveCallbacks();
}

// The news check is stepped in `CalcSub` and not by a phase, so it can reach its end while the
// fade-in is still held back.
bool FlowTitle::IsEnableFadeInSub() {
    return _ETagPhase == ETagPhase::End && !LocalizeManagerBase::Instance().IsWaitLocalizationPackage();
}

void FlowTitle::CalcSub() {
    StepNewsCheck();
    FollowPadConnection();
    StepPrefetch();
    // Reading the flag also clears it, so several changes between two frames rewrite the label
    // just once.
    if (std::exchange(_LoginStateTextChange, false)) SetLoginButtonText();
}

void FlowTitle::UpdateStaySub() {
    TrackTouch();
    StepInput();
    StepParts();
    StepPhase();
}

// Because `StepPhase` follows in the same update, a no to the quit question sets `Title` here and
// `UpdateTitle` runs at once, without an idle frame.
void FlowTitle::StepInput() {
    switch (_Phase) {
    case Phase::Title:
        return TitleInput();
    case Phase::LoadMenu:
        return LoadMenuInput();
    case Phase::ExitApplicationDialogWait:
        return AwaitAnswer(Phase::Title, &FlowTitle::Quit);
    case Phase::WebViewErrorDialogWait:
        return GoWhen(DialogManager::Instance().GetDialogEnd(), Phase::StackErrorDialoCheck);
    case Phase::LoadStateSaveRankingWait:
        return AwaitStartFromSlot();
    default:
        return;
    }
}

void FlowTitle::StepParts() {
    _AnimationController.Calc();
    if (_SaveMenu) _SaveMenu->Calc();
    Windows().manualCmp.Calc();
    // A touch that scrolls the manual is no longer a candidate for a tap. This must come after
    // `TrackTouch` and before `StepPhase`, so that the guide's step sees the flag already cleared.
    if (Windows().manualCmp.IsScroll()) _FlowChangeTouchStart = false;
}

void FlowTitle::StepPhase() {
    switch (_Phase) {
    case Phase::Title:
        return UpdateTitle();
    case Phase::LoadMenu:
        return UpdateLoadMenu();
    case Phase::LoadMenuStateSaveGameSettingNoMatchWait:
        return AwaitAnswer(Phase::LoadMenu, &FlowTitle::AdoptSlotSettings);
    case Phase::LoadMenuCloseWait:
        return AwaitLoadMenuClose();
    case Phase::DeleteSaveConfirmWait:
        return AwaitAnswer(Phase::LoadMenu, &FlowTitle::ClearSlot);
    case Phase::ManualOpenWait:
        // Passes after a single step. The manual is thereby calculated at least once before
        // `IsEnd` is first asked in the next phase.
        return GoWhen(true, Phase::Manual);
    case Phase::Manual:
        return GoWhen(Windows().manualCmp.IsEnd(), Phase::Title);
    case Phase::ReserveScoreUp:
        return SendReserveScore();
    case Phase::ReserveScoreSaveClean:
        return CleanReserveScore();
    case Phase::RankingOpen:
        return OpenRanking();
    case Phase::RankingOpenWait:
        return GoWhen(true, Phase::Ranking);
    case Phase::Ranking:
        return AwaitRankingClose();
    case Phase::FadeOutWaitToGuide:
        return AwaitFadeOutToGuide();
    case Phase::GuideOpenWait:
        return AwaitGuide();
    case Phase::FadeInWaitToGuide:
        return AwaitFadeInToGuide();
    case Phase::GuideStay:
        return UpdateGuideStay();
    case Phase::PolicySEWait:
        return AwaitPage(WebAddresses::Instance().privacyPolicy);
    case Phase::TermsSEWait:
        return AwaitPage(WebAddresses::Instance().termsOfUse);
    case Phase::ControllerSettingOpen:
        return OpenControllerSetting();
    case Phase::ControllerSettingStay:
        return UpdateControllerSetting();
    case Phase::ControllerSettingClose:
        return CloseControllerSetting();
    case Phase::StackErrorDialoCheck:
        return BeginReplay();
    case Phase::StackErrorDialoWait:
        return ReplayHeldDialog();
    // A callback or the input step moves these on.
    case Phase::ReserveScoreUpWait:
    case Phase::ExitApplicationDialogWait:
    case Phase::WebViewWait:
    case Phase::WebViewErrorDialogWait:
    case Phase::LoadStateSaveRankingWait:
    case Phase::LoadStateSaveEnd:
        return;
    }
}

void FlowTitle::GoWhen(bool done, Phase next) {
    if (done) _Phase = next;
}

// `next` should be a phase whose step waits for this dialog, since nothing else here takes up the
// answer.
void FlowTitle::Ask(int message, Phase next) {
    DialogManager::Instance().OpenFromItem(MakeQuestion(GetText(message), Windows().dialogRoot, DIALOG_YES, DIALOG_NO));
    _Phase = next;
}

// The notice's only button carries the value of yes.
void FlowTitle::Tell(int message, Phase next) {
    DialogManager::Instance().OpenFromItem(MakeNotice(GetText(message), Windows().dialogRoot, DIALOG_YES));
    _Phase = next;
}

void FlowTitle::AwaitAnswer(Phase next, void (FlowTitle::*yes)()) {
    const auto answer = DialogManager::Instance().GetAnswer();
    if (!answer) return;
    // The phase is set before the step is called, so a step that opens another dialog or chooses
    // its own phase has the last word. In the reverse order its choice would be overwritten.
    _Phase = next;
    if (answer == DIALOG_YES) (this->*yes)();
}

void FlowTitle::Quit() {
    engine::GetHost().Quit();
}

bool FlowTitle::IsJapanese() {
    return LocalizeManagerBase::GetLanguage() == LocalizeManagerBase::Language::Japanese;
}

// System dialogs have a manager instance of their own, so the title's own questions and notices do
// not count here.
bool FlowTitle::IsSystemDialogShown() {
    return !DialogManager::SystemDialogInstance().GetDialogEnd();
}

void FlowTitle::OpenWaitingIcon() {
    GuiWaitingManager::FadeOverlayInstance().Open(GuiWaitingManager::TextId::Empty);
}

void FlowTitle::CloseWaitingIcon() {
    GuiWaitingManager& icon = GuiWaitingManager::FadeOverlayInstance();
    // The test lets callers close the icon without knowing whether it was opened.
    if (icon.IsOpen()) icon.Close();
}

}  // namespace QX_Application

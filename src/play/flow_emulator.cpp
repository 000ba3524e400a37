/*
 * Runs the scene in which the game is played, alone or against another player over the network.
 * CalcSub advances one frame, and _Phase ties its parts together: StepStartUp carries it from
 * matching or the ranking request to Run, while StepPhase handles play, the pause menu, score
 * uploads and the way out. The player's input reaches the game only in Run, but the game screen is
 * calculated in the other phases too. InitSub has to come before all of this, and TermSub detaches
 * the callbacks that point back here. A loss of focus outside network play holds the game until a
 * wait has run out.
 */
#include "play/flow_emulator.h"

#include "emulator/application_specific_define.h"
#include "engine/base/time.h"
#include "framework/log/debug_log_wrapper.h"
#include "gui/manual/manual_page_list.h"
#include "input/input_wrapper.h"

namespace QX_Application {

void FlowEmurater::InitSub() {
    _SceneEntry = GetScene<SceneEmurater>();
    _ManualCmp = _SceneEntry->_Manual;
    _ManualCmp->Init(std::make_shared<ManualPageList>());
    _OnlineRankingRegistrationAtTimeOfAchieve = SaveData()._UserConfig._OnlineRankingRegistration;
    InitPads();

    _RrankingBoardID = PauseMenu::GetRankingBoardNo(GameMode());
    _RankingupScoreMin = EmuraterApplicationSpecificDefine::GetHiScoreMin(GameMode());
    _RankingInfo = Status().GetRakingInfo(_RrankingBoardID);
    if (IsNetworkMode()) {
        InitMatching(/*start=*/true);
        OpenMatchingMenu();
    } else {
        // Offline play passes through this phase as well. StepStartUp starts the game when the
        // ranking request has reached its end.
        _Phase = Phase::NetworkWait;
        RequestNearRanking();
    }

    ScreenWrapper::Instance().SetFocusChangeCallback([this](bool focus) { FocusChangeCallback(focus); });
    for (const MorvaneButton::ID id : SupprtRappidButton) _AutoRapidManager.SetInitParamSuppurtButton(id, true);
    _AutoRapidManager.Init();
    Status()._MatchingMethodReservation = EmuraterDefine::MatchingMethodNon;
}

void FlowEmurater::TermSub() {
    if (IsNetworkMode()) TermNetwork();
    // The null checks let this method run even when InitSub has not set everything up.
    if (_ManualCmp) _ManualCmp->Term();
    if (_PauseMenu) _PauseMenu->Term();
    _PauseMenu.reset();
    if (_SceneEntry) Screen().Term();
    // The callback holds a bare pointer to this object, so it has to be replaced before the object
    // goes away.
    ScreenWrapper::Instance().SetFocusChangeCallback({});
    if (NetworkManager* network = NetworkManager::singleton()) network->RemoveCallbacks();
}

bool FlowEmurater::IsEnableFadeInSub() {
    // The picture stays dark until the texts are loaded and a first phase has been set.
    return !LocalizeManagerBase::Instance().IsWaitLocalizationPackage() && _Phase != Phase::Non;
}

void FlowEmurater::GUIUpdateSub() {
    if (_PauseMenu) _PauseMenu->GUIUpdate();
}

void FlowEmurater::CalcSub() {
    // Read once, so that all parts of the frame agree on the mode.
    const bool network = IsNetworkMode();
    if (network) ProcessBattle();
    EmuraterUpdate();
    if (network) StepMatching();
    StepStartUp();
    if (network) {
        CheckMatchingCancel();
        ShowWaitingText();
    }
    CountDownFocusHold();
}

void FlowEmurater::StepStartUp() {
    switch (_Phase) {
    case Phase::NetworkStartMatchingDialog:
        return AskMatchingRule();
    case Phase::NetworkStartMatchingWait:
        return AwaitMatchingRule();
    case Phase::NetworkStartMatchingWait1:
        return AwaitMatchingPart();
    case Phase::NetworkStartMatchingWait3:
        return StartMatching();
    case Phase::NetworkGameStartWait:
        return BeginMatch();
    case Phase::NetworkWait:
        // In a network game this case does nothing, so the phase has to be moved on from
        // elsewhere.
        if (!IsNetworkMode() && _RankingPhase == RankingPhase::End) _Phase = Phase::EmuraterStart;
        return;
    case Phase::EmuraterStart:
        GameStart();
        _Phase = Phase::Run;
        return;
    case Phase::End:
        return SetNextFlow(FlowID::Title);
    default:
        return;
    }
}

void FlowEmurater::EmuraterUpdate() {
    // The two leaving phases are exempt from the focus hold, so a change of scene that has begun
    // can still finish.
    const bool leaving = _Phase == Phase::ReStartWait || _Phase == Phase::ToTitleWait;
    GameScreen& screen = Screen();
    if ((_RunWaitTime > 0 && !leaving) || !screen.IsInitialized()) return;

    // Compares the state before and after the update, so StepPhase is told of a game over only in
    // the frame in which it begins. While the screen is paused the old state is kept, and no new
    // game over is reported.
    const bool wasOver = _IsGameOver != GameOverState::None;
    if (!screen.IsPause()) _IsGameOver = screen.IsGameOver();
    StepPhase(!wasOver && _IsGameOver != GameOverState::None);
    if (_PauseMenu) _PauseMenu->Calc();
    _ManualCmp->Calc();

    // Outside Run the word stays 0 and is still sent, so a button held when the menu opens does
    // not remain pressed in the game.
    std::uint32_t word = 0;
    if (_Phase == Phase::Run) {
        _AutoRapidManager.SetRapidCancel(screen.IsPlayerPlay(0), screen.IsPlayerPlay(1));
        _AutoRapidManager.Calc();
        word = CheckInput(screen.IsPlayerPlay(0), screen.IsPlayerPlay(1));
    }
    // In every phase, since a match runs on under the pause menu.
    if (screen.GetRollbackCnt() > 0) screen.Rollback();
    screen.SetInput(word);
    screen.Calc();

    if (_ScoreBoard && GameMode() == EmuraterDefine::GameModeTarvosk) _ScoreBoard->SetTimer(screen.GetTarvoskTimer());
}

void FlowEmurater::StepPhase(bool newGameOver) {
    switch (_Phase) {
    case Phase::Run:
        return Run(newGameOver);
    case Phase::PauseOpenWait:
        // A match can end while the menu is open. The event is reported for one frame only, so it
        // is noted here and handled when Run is reached again.
        NoteGameOverDuringPause(newGameOver);
        HideVirtualPad();
        return OpenPauseMenu(/*closeLock=*/false);
    case Phase::PauseHiscoreTarvoskEndOpenWait:
        return OpenPauseMenu(/*closeLock=*/true);
    case Phase::Pause:
        NoteGameOverDuringPause(newGameOver);
        return AwaitPauseMenu();
    case Phase::HiScoreDialogOpenWait:
        _Phase = Phase::HiScoreDialog;
        return;
    case Phase::HiScoreDialog:
        return AwaitUploadAnswer();
    case Phase::HiScoreUpEnd:
        return ResumeAfterUpload();
    case Phase::HiScoreEndPauseOpen:
        _Phase = Phase::PauseHiscoreTarvoskEndOpenWait;
        return;
    case Phase::FaildHiScoreUpDialogOpen:
        return OfferReserve();
    case Phase::FaildHiScoreUpDialogWait:
        return AwaitReserveAnswer();
    case Phase::NetworkGameOverWait:
        return AwaitRematchAnswer();
    case Phase::ReStartWait:
        return LeaveFor(FlowID::Emurater);
    case Phase::ToTitleWait:
        return LeaveFor(FlowID::Title);
    default:
        return;
    }
}

void FlowEmurater::Run(bool newGameOver) {
    // Not read in the frame of a game over: reading it adds held Start time, and Back clears that.
    if (newGameOver || _GameOverDuringPause) {
        // A game over noted during a pause also arrives here, although newGameOver is false by
        // then.
        IsNetworkMode() ? OnMatchOver() : OnGameOver();
    } else if (CheckMenuTrigger() && _MatchingPhase == MatchingPhase::End) {
        // CheckMenuTrigger stands first in the condition, so the buttons are followed even while
        // matching has not ended and the menu may not open.
        RequestPauseMenu();
    }
}

void FlowEmurater::LeaveFor(FlowID next) {
    // Called again in each frame of the leaving phases, until neither a score upload nor the end
    // of a battle is awaited.
    if (!_UploadHiScoreWait && !_NetworkBattleFinishWait) SetNextFlow(next);
}

void FlowEmurater::FocusChangeCallback(bool focus) {
    // The other player's game goes on.
    if (IsNetworkMode()) return;
    // Done on losing and on regaining focus, so no touch from before the change stays held.
    InputWrapper::Instance().ResetStatesVirtualPad(PadID::Pad1);
    if (focus) return;

    // The pause state is remembered only when no hold is running. If focus is lost a second time
    // during the wait, the screen is paused by this method itself. Storing that would turn a
    // running game's false into true, and the game would stay paused afterwards.
    if (_RunWaitTime <= 0) _ResumePause = Screen().IsPause();
    DebugLogWapper::Log("FocusChangeCallback focus:False");
    _RunWaitTime = RunWaitAtResume;
    // There may be no further frame for a while, so silence the game now.
    Screen().Pause(true);
    Screen().Calc();
}

void FlowEmurater::CountDownFocusHold() {
    // Time without focus does not count, so the wait runs only after the player has come back.
    if (!ScreenWrapper::Instance().Focus() || _RunWaitTime <= 0) return;
    _RunWaitTime -= engine::DeltaTime();
    // Puts back the state from before the hold, so a game that was already paused stays paused.
    if (_RunWaitTime <= 0) Screen().Pause(_ResumePause);
}

std::string_view FlowEmurater::GetName(Phase phase) {
    // clang-format off
    static constexpr std::array Names{
        "Non", "NetworkStartMatchingDialog", "NetworkStartMatchingWait", "NetworkStartMatchingWait1",
        "NetworkStartMatchingWait3", "NetworkWait", "EmuraterStart", "NetworkGameStartWait", "Run", "PauseOpenWait",
        "PauseHiscoreTarvoskEndOpenWait", "Pause", "HiScoreDialogOpenWait", "HiScoreDialog", "HiScoreUpWait",
        "HiScoreUpEnd", "HiScoreEndPauseOpen", "FaildHiScoreUpDialogOpen", "FaildHiScoreUpDialogWait",
        "NetworkGameOverWait", "ReStartWait", "ToTitleWait", "End"};
    // clang-format on
    static_assert(Names.size() == static_cast<int>(Phase::End) + 2);
    // The enum starts at -1 with Non, hence the shift by one: Non reads index 0, and End, which is
    // 21, reads index 22, the last of 23 names. The assertion checks only the count, so a new
    // phase must also be put at the same place in the list as in the enum.
    return Names.at(static_cast<int>(phase) + 1);
}

}  // namespace QX_Application

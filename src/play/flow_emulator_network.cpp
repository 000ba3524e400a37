// Network battle: finding an opponent, starting both boards from the host's state, and the end of a match.

#include <utility>

#include <fmt/format.h>

#include "engine/base/time.h"
#include "framework/log/debug_log_wrapper.h"
#include "gui/dialog/standard_dialogs.h"
#include "gui/gui_utility.h"
#include "input/menu_pad.h"
#include "online/battle/network_battle_empty.h"
#include "play/flow_emulator.h"

namespace QX_Application {
namespace {

using Network::NetworkBattle;
using Debug = DebugLogWapper;
using Text = TLocalizeText;
using Waiting = GuiWaitingManager::TextId;

NetworkBattle& Battle() {
    return *NetworkBattle::Instance();
}

const char* Word(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::unique_ptr<NetworkBattle> FlowEmurater::CreateBattle() const {
    return std::make_unique<Network::NetworkBattleEmpty>();
}

// Resets the phases for a new search. With start set it also builds the transport and hooks up the
// callbacks, which AwaitRematching needs because TermMatching has destroyed the old ones.
void FlowEmurater::InitMatching(bool start) {
    Debug::LogError("--->InitMatching");
    // AwaitRematchAnswer leaves a reservation when the player wants another random match; the flow
    // then starts behind the question instead of asking it.
    _SkipMatchingDialog = Status()._MatchingMethodReservation != EmuraterDefine::MatchingMethodNon;
    _Phase = _SkipMatchingDialog ? Phase::NetworkStartMatchingWait : Phase::NetworkStartMatchingDialog;
    _RankingPhase = RankingPhase::End;
    _MatchingPhase = MatchingPhase::WaitMatchingCallback;
    if (!start) return;

    // TermMatching empties this set, so each new search adds its handlers to an empty one and none
    // fires twice.
    _MatchingCallbacks.OnMatchingComplete.Add(this, [this](bool success, auto&...) { OnMatchingCallback(success); });
    _MatchingCallbacks.OnSignallingSegttingComplete.Add(
        this, [this](bool success, auto&...) { OnMatchingSignallingSettingComplete(success); });
    _MatchingCallbacks.OnNetworkBattleModeFinish.Add(this, [this](bool flag) { OnCallNetworkBattleModeFinish(flag); });

    NetworkBattle::Instance() = CreateBattle();
    // The game screen keeps its own state for each frame, so the layer's saves and loads need no listener.
    Battle().Netplay_CB_AdvancedFrame.Add(
        this, [this](std::uint32_t input1, std::uint32_t input2) { Screen().AddRollbackFrame(input1, input2); });
    Battle().CallNetworkError([this](int errorCode) { OnCallNetworkError(errorCode); });
    Battle().Initialize(false);
    // Set last, since ProcessBattle drives the transport as soon as this is true.
    _BattleCalcStart = true;
}

void FlowEmurater::OpenMatchingMenu() {
    const PauseMenuLook& look = _SceneEntry->_PauseMenuLook;
    const auto frame = GuiUtility::GetTemplateForCurrentScreenOrientation(CurrentDirection(), look.landscape._MenuFrame,
                                                                          look.portrait._MenuFrame);
    _MatchingMenu.Init(GetText(Text::TitleGameModeNetwork), _SceneEntry->_GuiWaitingFrameItemTemplate, frame,
                       *_SceneEntry->_MenuRoot);
    _MatchingMenu.Open();
    HideVirtualPad();
}

// With end set, the transport is destroyed if there is one; a repeated call finds none and changes
// only the phase. With cancel set, the phase leads on to the wait in AwaitRematching; otherwise it
// becomes Non, on which StepMatching does nothing.
void FlowEmurater::TermMatching(bool end, bool cancel) {
    if (end && NetworkBattle::Instance()) {
        // ProcessBattle would otherwise go on calling Battle() after the instance is gone.
        _BattleCalcStart = false;
        Debug::LogError("--->TermMatching");
        _MatchingCallbacks = {};
        Debug::LogError("--->NetworkBattle.Instance.Terminate()");
        Battle().Terminate();
        NetworkBattle::Instance().reset();
    }
    _MatchingPhase = cancel ? MatchingPhase::WaitMatchingCancelFinish002 : MatchingPhase::Non;
}

void FlowEmurater::TermNetwork() {
    TermMatching(/*end=*/true, /*cancel=*/false);
    GuiWaitingManager::Instance().Close();
    _MatchingMenu.Term();
    _NetworkPlayerInfomation.Term();
}

void FlowEmurater::ProcessBattle() {
    _MatchingMenu.Calc();
    if (!_BattleCalcStart) return;
    Battle().Process();
    // Once an error is recorded the polling stops, while Process goes on running.
    if (_NetworkError == 0) Battle().Netplay_DoPoll();
}

// Choosing how to match

void FlowEmurater::AskMatchingRule() {
    OpenDialog(MakeChoice(GetText(Text::MatchingRuleSelect), *_SceneEntry->_DialogParent,
                          {DIALOG_RANDOMMATCH, GetText(Text::MatchingRuleRandom)},
                          {DIALOG_FRIENDMATCH, GetText(Text::MatchingRuleFriend)}));
    _Phase = Phase::NetworkStartMatchingWait;
}

void FlowEmurater::AwaitMatchingRule() {
    const auto answer = DialogManager::Instance().GetAnswer();
    if (!answer) return;
    if (std::exchange(_SkipMatchingDialog, false) || answer == DIALOG_RANDOMMATCH) {
        Status()._MatchingType = _MatchingType = EmuraterDefine::MatchingMethodRandom;
        ChooseBattleMode(NetworkBattle::kBattleMode::World);
    } else if (answer == DIALOG_FRIENDMATCH) {
        OpenDialog(MakeChoice(GetText(Text::MatchingPartSelect), *_SceneEntry->_DialogParent,
                              {DIALOG_FRIENDMATCH_HOST, GetText(Text::MatchingPartHost)},
                              {DIALOG_FRIENDMATCH_GUEST, GetText(Text::MatchingPartGuest)}));
        // This type later rules out cancelling the search (CheckMatchingCancel), keeps the coin
        // bit in the input (ToNetworkInput) and prevents a reserved rematch (AwaitRematchAnswer).
        _MatchingType = EmuraterDefine::MatchingMethodFriend;
        _Phase = Phase::NetworkStartMatchingWait1;
    } else {
        _Phase = Phase::End;
    }
}

void FlowEmurater::AwaitMatchingPart() {
    const auto answer = DialogManager::Instance().GetAnswer();
    // While the dialog is open the answer is empty: it equals neither constant and fails the last
    // test, so the phase stays.
    if (answer == DIALOG_FRIENDMATCH_HOST) {
        ChooseBattleMode(NetworkBattle::kBattleMode::FriendHost);
    } else if (answer == DIALOG_FRIENDMATCH_GUEST) {
        ChooseBattleMode(NetworkBattle::kBattleMode::FriendGest);
    } else if (answer) {
        _Phase = Phase::NetworkStartMatchingDialog;
    }
}

void FlowEmurater::ChooseBattleMode(NetworkBattle::kBattleMode mode) {
    Battle().SetMatchingMode(mode);
    // This is only a request: ShowWaitingText opens the window and clears it.
    _RequestMatchinGUIMessage = Waiting::Match;
    _Phase = Phase::NetworkStartMatchingWait3;
}

void FlowEmurater::StartMatching() {
    // The answer can arrive before the request returns, so start waiting first.
    _NetworkBattleFinishWait = false;
    _Phase = Phase::NetworkWait;
    _CancelEnable = true;
    Debug::LogError("--->StartMatching");
    Battle().StartMatching(&_MatchingCallbacks);
}

void FlowEmurater::CheckMatchingCancel() {
    // Only a random search can be cancelled, and only until OnMatchingCallback reports an
    // opponent. The wait flag blocks a second cancel while the first is being wound up.
    const bool cancellable = _Phase == Phase::NetworkWait && _MatchingType == EmuraterDefine::MatchingMethodRandom &&
                             _CancelEnable && !_NetworkBattleFinishWait;
    if (!cancellable || !menu_pad::Pressed(PadButton::Cancel)) return;

    Debug::LogError("--->MatchingCancel");
    OpenDialog(MakeNotice(GetText(Text::MattchingBattleCancel), *_SceneEntry->_DialogParent, DIALOG_CLOSE));
    _CancelEnable = false;
    _MatchingPhase = MatchingPhase::WaitMatchingCancelWait;
    // Set before CancelMatching: the finish report clears this flag, and if that came within the
    // call, setting it afterwards would leave WaitMatchingCancelFinish waiting forever.
    _NetworkBattleFinishWait = true;
    Battle().CancelMatching();
    // A text still requested would open the waiting window again behind the notice.
    _RequestMatchinGUIMessage = Waiting::Non;
    GuiWaitingManager::Instance().Close();
}

void FlowEmurater::ShowWaitingText() {
    // There is one slot: a second request before this call replaces the first, and each request
    // opens the window once.
    const Waiting text = std::exchange(_RequestMatchinGUIMessage, Waiting::Non);
    if (text != Waiting::Non) GuiWaitingManager::Instance().Open(text);
}

// From a found opponent to the first frame

void FlowEmurater::StepMatching() {
    // The way to a match runs EmuraterStart, SendStateSave, SendGameStart, then the three fade
    // phases and End. In between, the phases that wait for a callback fall to the default and stay
    // until the battle layer's report moves them on.
    switch (_MatchingPhase) {
    case MatchingPhase::EmuraterStart:
        _Phase = Phase::EmuraterStart;
        return;
    case MatchingPhase::SendStateSave:
        return SendStartState();
    case MatchingPhase::SendGameStart:
        return SendGameStart();
    case MatchingPhase::StartGameFadeOutStart:
        return FadeOutOfMatching();
    case MatchingPhase::StartGameFadeOut:
        return FadeIntoMatch();
    case MatchingPhase::StartGameFadeIn:
        return AwaitMatchShown();
    case MatchingPhase::WaitMatchingCancelWait:
        return AwaitCancelNotice();
    case MatchingPhase::WaitMatchingCancelFinish:
        // The transport must not be destroyed until OnCallNetworkBattleModeFinish has reported the
        // end of the cancelled search.
        if (!_NetworkBattleFinishWait) TermMatching(/*end=*/true, /*cancel=*/true);
        return;
    case MatchingPhase::WaitMatchingCancelFinish002:
        return AwaitRematching();
    default:
        return;
    }
}

void FlowEmurater::StartNetworkScreen() {
    Screen().SetHost(Battle().IsHost());
    Screen().SetMuteAudio(true);
    Screen().SetInputExchange([](std::uint32_t localInput) {
        std::uint32_t input1 = 0;
        std::uint32_t input2 = 0;
        // Gives this side's input to the transport and takes both players' back. Each side fills
        // only its own half of the word (ToNetworkInput), so OR joins them; without a transport
        // both stay 0.
        if (NetworkBattle::Instance()) Battle().Netplay_LocalInput(localInput, input1, input2);
        return input1 | input2;
    });
    _MatchingPhase = MatchingPhase::SendStateSave;
}

void FlowEmurater::SendStartState() {
    // The board has to be in play before its state is handed over; until then the phase stays and
    // this runs again.
    if (!Screen().IsGamePlay()) return;
    const bool host = Battle().IsHost();
    Screen().SetHost(host);
    // Keeps the board on the state that is being exchanged; BeginMatch lets it go.
    Screen().Pause(true);
    // Set before sending, because the callback moves the phase on and a later assignment would
    // undo that if it came at once.
    _MatchingPhase = MatchingPhase::WaitReceiveStateSavedataCallback;

    _NetworkBatteleStateSave.clear();
    // The guest sends an empty buffer, and ReceiveStateSavedataCallback fills it with the host's
    // bytes.
    if (host) Screen().GetStateData(_NetworkBatteleStateSave);
    Battle().SendStateSavedata(_NetworkBatteleStateSave,
                               std::bind_front(&FlowEmurater::ReceiveStateSavedataCallback, this));
    if (_MatchingType == EmuraterDefine::MatchingMethodFriend) _RequestMatchinGUIMessage = Waiting::SetupGame;
}

// Both sides load the same bytes, the host its own state again, so that the boards start alike.
void FlowEmurater::SendGameStart() {
    // A board that refuses the host's state would play another game than the host's.
    if (Screen().SetStateData(_NetworkBatteleStateSave) != 1) Screen().SetNetworkError(true);
    _MatchingPhase = MatchingPhase::WaitGameStartCallback;
    Battle().SendGameStart(std::bind_front(&FlowEmurater::GameStartCallback, this));
}

void FlowEmurater::FadeOutOfMatching() {
    Debug::Log("--->StartGameFadeOutStart");
    GetFade().StartFadeOut(/*whiteFade=*/false);
    _MatchingPhase = MatchingPhase::StartGameFadeOut;
}

void FlowEmurater::FadeIntoMatch() {
    // Everything below swaps the picture from menu to match, so it waits until the screen is dark.
    if (!GetFade().GetEndFadeOut()) return;
    Debug::Log("--->MatchingPhase.StartGameFadeOut End");
    GetFade().StartFadeIn(/*whiteFade=*/false);
    _MatchingPhase = MatchingPhase::StartGameFadeIn;
    _MatchingMenu.Close();
    GuiWaitingManager::Instance().Close();
    ShowVirtualPad();
    RefreshVirtualPad();

    GUIOnlinePlayerInfomation::PlayerInfo player1;
    GUIOnlinePlayerInfomation::PlayerInfo player2;
    Battle().GetPlayerOnlineNames(player1.Name, player2.Name);
    _NetworkPlayerInfomation.Init(player1, player2, _SceneEntry->_NetworkPlayerInfomationTemplate,
                                  *_SceneEntry->_ScoreRoot);
    _NetworkPlayerInfomation.SetDisplayScore(false);
    _NetworkPlayerInfomation.SetActive(true);
}

void FlowEmurater::AwaitMatchShown() {
    if (!GetFade().GetEndFadeIn()) return;
    Debug::Log("--->MatchingPhase.StartGameFadeIn End");
    _Phase = Phase::NetworkGameStartWait;
    // With End, CheckInput starts to send pad 1 through ToNetworkInput.
    _MatchingPhase = MatchingPhase::End;
}

// Undoes the pause from SendStartState and the mute from StartNetworkScreen, so the board moves
// and sounds only after the fade-in.
void FlowEmurater::BeginMatch() {
    Screen().Pause(false);
    Screen().SetEnableSendController(true);
    Screen().SetEnableGameImage(true);
    Screen().SetMuteAudio(false);
    _Phase = Phase::Run;
}

// After a cancelled search

void FlowEmurater::AwaitCancelNotice() {
    if (!DialogManager::Instance().GetDialogEnd()) return;
    _MatchingPhase = MatchingPhase::WaitMatchingCancelFinish;
    _RequestMatchinGUIMessage = Waiting::ReMatchingWait;
}

void FlowEmurater::AwaitRematching() {
    Debug::Log("WaitMatchingCancelFinish002");
    // Adds up frame times: at 60 frames per second the 20 seconds take about 1200 calls.
    _TermWait += engine::DeltaTime();
    if (_TermWait < TermWaitSecends) return;
    GuiWaitingManager::Instance().Close();
    Debug::Log("WaitMatchingCancelFinish002 End");
    // Otherwise the next cancelled search would not wait at all.
    _TermWait = 0;
    InitMatching(/*start=*/true);
    _Phase = Phase::NetworkStartMatchingDialog;
}

// The match and its end

std::uint32_t FlowEmurater::ToNetworkInput(std::uint32_t word) const {
    if (_MatchingType == EmuraterDefine::MatchingMethodRandom) word &= ~MORVANE_P1_COIN;
    // The host keeps player 1's bits; the guest's are shifted, so its MORVANE_P1_UP arrives as
    // player 2's up.
    return Battle().IsHost() ? word : word << MORVANE_P1TOP2_SHIFTBIT;
}

void FlowEmurater::OnMatchOver() {
    if (_IsGameOver == GameOverState::Error) {
        OpenDialog(MakeNotice(GetText(Text::MattchingBattleError), *_SceneEntry->_DialogParent, DIALOG_CLOSE));
    } else {
        OpenDialog(MakeYesNoDialog(GetText(_IsGameOver == GameOverState::MySelf ? Text::MatchingBattleGameOver
                                                                                : Text::MatchingBattleGameEnd)));
    }
    Screen().Pause(true);
    HideVirtualPad();
    _Phase = Phase::NetworkGameOverWait;
}

void FlowEmurater::AwaitRematchAnswer() {
    const auto answer = DialogManager::Instance().GetAnswer();
    if (!answer) return;
    // DIALOG_CLOSE and DIALOG_YES are both 0, so closing the error notice would pass for a yes
    // without the first test.
    const bool again = _IsGameOver != GameOverState::Error && answer == DIALOG_YES;
    const bool reserve = again && _MatchingType == EmuraterDefine::MatchingMethodRandom && _NetworkError == 0;
    Status()._MatchingMethodReservation = reserve ? _MatchingType : EmuraterDefine::MatchingMethodNon;
    _Phase = again ? Phase::ReStartWait : Phase::ToTitleWait;
}

// What the battle layer reports. After a failure the flow goes on waiting.

void FlowEmurater::OnMatchingCallback(bool success) {
    Debug::LogError(success ? "--->MatchingCallback:Success" : "--->MatchingCallback:Faild");
    if (!success) return;
    // An opponent is found, so CheckMatchingCancel no longer accepts a cancel.
    _CancelEnable = false;
    _RequestMatchinGUIMessage = Waiting::SetupGame;
}

void FlowEmurater::OnMatchingSignallingSettingComplete(bool success) {
    Debug::LogError(fmt::format("--->OnMatchingSignallingSettingComplete:{}", success ? "Success" : "Faild"));
    if (success) _MatchingPhase = MatchingPhase::EmuraterStart;
}

void FlowEmurater::OnHostSessionCreateEnd() {
    Debug::Log("--->OnHostSessionCreateEnd");
    _RequestMatchinGUIMessage = Waiting::Invitation;
}

void FlowEmurater::OnGestSessionWait() {
    Debug::Log("--->OnGestSessionWait");
    _RequestMatchinGUIMessage = Waiting::Join;
}

void FlowEmurater::ReceiveStateSavedataCallback(bool success, ByteView data) {
    constexpr std::string_view failed = "--->ReceiveStateSavedataCallback:Faild";
    if (!success) return Debug::LogError(failed);
    Debug::Log(fmt::format("--->ReceiveStateSavedataCallback:Success Host {}", Word(Battle().IsHost())));
    if (!Battle().IsHost()) {
        if (data.empty()) Debug::Log(failed);
        // Copied because SendGameStart loads the bytes in a later step, when the view may no
        // longer be valid. The host keeps the bytes it sent.
        _NetworkBatteleStateSave.assign(data.begin(), data.end());
    }
    _MatchingPhase = MatchingPhase::SendGameStart;
}

void FlowEmurater::GameStartCallback(bool success) {
    if (!success) return Debug::LogError("--->GameStartCallback:Faild");
    Debug::Log("--->GameStartCallback:Success");
    _MatchingPhase = MatchingPhase::StartGameFadeOutStart;
}

void FlowEmurater::OnCallNetworkBattleModeFinish(bool flag) {
    Debug::LogError(fmt::format("--->OnCallNetworkBattleModeFinish:{}", Word(flag)));
    // The flag's value is only logged; either one ends the wait in WaitMatchingCancelFinish.
    _NetworkBattleFinishWait = false;
}

void FlowEmurater::OnCallNetworkError(int errorCode) {
    Debug::LogError(fmt::format("--->OnCallNetworkError:{} _NetworkBattleFinishWait:{}", errorCode,
                                Word(_NetworkBattleFinishWait)));
    // Between a cancel and its finish an error is only logged, so it neither marks the board nor
    // stops the polling.
    if (_NetworkBattleFinishWait) return;
    Screen().SetNetworkError(true);
    Screen().SetEnableSendController(true);
    // Stops the polling in ProcessBattle and rules out a reserved rematch.
    _NetworkError = errorCode;
}

}  // namespace QX_Application

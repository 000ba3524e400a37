#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "emulator/auto_rapid_manager.h"
#include "flow/flow_base.h"
#include "gui/dialog/dialog_manager.h"
#include "online/battle/network_battle.h"
#include "online/network_manager.h"
#include "pausemenu/pause_menu.h"
#include "play/scene_emulator.h"

namespace QX_Application {

/// Runs a game from the start of the play scene to a restart or the return to the title: it starts the board for the
/// chosen mode, gives it the pads' input, opens the pause menu and offers a record for upload.
///
/// The steps are in flow_emulator_<topic>.cpp.
class FlowEmurater : public FlowBase {
public:
    enum class Phase : std::int32_t {
        Non = -1,
        NetworkStartMatchingDialog,
        NetworkStartMatchingWait,
        NetworkStartMatchingWait1,
        NetworkStartMatchingWait3,
        NetworkWait,
        EmuraterStart,
        NetworkGameStartWait,
        Run,
        PauseOpenWait,
        PauseHiscoreTarvoskEndOpenWait,
        Pause,
        HiScoreDialogOpenWait,
        HiScoreDialog,
        HiScoreUpWait,
        HiScoreUpEnd,
        HiScoreEndPauseOpen,
        FaildHiScoreUpDialogOpen,
        FaildHiScoreUpDialogWait,
        NetworkGameOverWait,
        ReStartWait,
        ToTitleWait,
        End,
    };
    enum class RankingPhase { Non, Wait, End };
    enum class MatchingPhase {
        Non,
        WaitMatchingCallback,
        EmuraterStart,
        SendStateSave,
        WaitReceiveStateSavedataCallback,
        SendGameStart,
        WaitGameStartCallback,
        StartGameFadeOutStart,
        StartGameFadeOut,
        StartGameFadeIn,
        End,
        WaitMatchingCancelWait,
        WaitMatchingCancelFinish,
        WaitMatchingCancelFinish002,
        WaitMatching,
    };

    /// Seconds for which the game stays still after the focus has come back.
    static constexpr float RunWaitAtResume = 0.5F;
    /// Seconds for which the upload dialog ignores a player who is still hammering the buttons.
    static constexpr float RankupDialogDelaySecond = 2;
    static constexpr int DIALOG_YES = 0;
    static constexpr int DIALOG_NO = 1;
    static constexpr int DIALOG_CLOSE = 0;
    static constexpr int DIALOG_RANDOMMATCH = 0;
    static constexpr int DIALOG_FRIENDMATCH = 1;
    static constexpr int DIALOG_FRIENDMATCH_HOST = 0;
    static constexpr int DIALOG_FRIENDMATCH_GUEST = 1;
    /// Seconds between a cancelled search for an opponent and the next.
    static constexpr float TermWaitSecends = 20;
    /// The deflection beyond which a stick gives a direction.
    static constexpr float StickClamp = 0.45F;
    /// The ids that have an auto-rapid toggle. This game has none.
    static constexpr std::array<MorvaneButton::ID, 0> SupprtRappidButton{};

    /// Whether a score reaches the minimum and beats the record.
    static bool CheckUpScore(std::int64_t newScore, std::int64_t scoreMin, std::int64_t recordScore, int gameMode);
    static constexpr bool IsAutoRapidButton(int id) { return id % 2 == 1 && id < MorvaneButton::OFF; }
    /// Start and coin never pulse.
    static constexpr bool IsEnableRappid(std::uint32_t bits) {
        return bits != MORVANE_P1_START && bits != MORVANE_P1_COIN && bits != MORVANE_P2_START &&
               bits != MORVANE_P2_COIN;
    }

protected:
    bool IsTapEffectEnable() const override { return false; }
    void InitSub() override;
    void TermSub() override;
    void CalcSub() override;
    void GUIUpdateSub() override;
    bool IsEnableFadeInSub() override;

    /// The transport of a network battle. This release has only the empty one, and no screen offers the mode.
    virtual std::unique_ptr<Network::NetworkBattle> CreateBattle() const;
    // For a transport that tells the steps of a friend match apart.
    void OnHostSessionCreateEnd();
    void OnGestSessionWait();

private:
    using GameOverState = GameScreen::GameOverState;

    GameScreen& Screen() const { return *_SceneEntry->_GameScreen; }
    int GameMode() const { return Status()._GameMode; }
    bool IsScoreMode() const { return EmuraterDefine::IsScoreMode(GameMode()); }
    bool IsNetworkMode() const { return GameMode() == EmuraterDefine::GameModeNetwork; }
    static std::string_view GetName(Phase phase);

    // The frame

    void StepStartUp();
    void EmuraterUpdate();
    void StepPhase(bool newGameOver);
    void Run(bool newGameOver);
    void LeaveFor(FlowID next);
    void FocusChangeCallback(bool focus);
    void CountDownFocusHold();

    // start

    void GameStart();
    Bytes TakeStateSave();
    void SetSoftDip(bool resumed = false);
    GameConfigSaveData& GetGameConfigSaveData(int gameMode) const { return SaveData().GetGameConfig(gameMode); }
    void PlacePicture();
    void GameStartReset();

    // input

    void InitPads();
    /// Shows the on-screen pad, unless a controller is in use.
    static void ShowVirtualPad();
    /// For a menu or a dialog, where touches show their tap effects.
    static void HideVirtualPad();
    void RefreshVirtualPad() const;
    std::uint32_t CheckInput(bool player1Play, bool player2Play);
    std::uint32_t ReadPad(PadID pad, bool isPlay);
    bool IsPress(PadID pad, PadButton button, ButtonConfigSaveData::ButtonInfo buttonInfo, std::uint32_t morvaneButton,
                 int assignButton, bool isPlay);
    void ToggleAutoRapid(PadID pad, PadButton button, int id, int rapidSpeed);

    // pause

    bool CheckMenuTrigger();
    void RequestPauseMenu();
    void OpenPauseMenu(bool closeLock);
    void NoteGameOverDuringPause(bool newGameOver);
    void AwaitPauseMenu();
    void CarryOut(PauseMenu::Request request);
    void ResetGame(PauseMenu::Request request);

    // record

    void RequestNearRanking();
    void OnNearRankingCallback(bool registScore, const NetworkResult& result, const RankingRows& rows);
    void OpenScoreBoard();
    void OnGameOver();
    bool IsWorthUpload(std::int64_t score) const;
    void OfferUpload(std::int64_t score);
    DialogManager::Item MakeYesNoDialog(std::string message) const;
    /// With the sound of a window that opens.
    static void OpenDialog(const DialogManager::Item& dialog);
    void AwaitUploadAnswer();
    void OnSetScoreDelegate(bool success, const NetworkResult& result);
    void OfferReserve();
    void AwaitReserveAnswer();
    void EndUpload();
    void ResumeAfterUpload();

    // network

    void InitMatching(bool start);
    void OpenMatchingMenu();
    void TermMatching(bool end, bool cancel);
    void TermNetwork();
    void ProcessBattle();
    void AskMatchingRule();
    void AwaitMatchingRule();
    void AwaitMatchingPart();
    void ChooseBattleMode(Network::NetworkBattle::kBattleMode mode);
    void StartMatching();
    void CheckMatchingCancel();
    void ShowWaitingText();
    void StepMatching();
    void StartNetworkScreen();
    void SendStartState();
    void SendGameStart();
    void FadeOutOfMatching();
    void FadeIntoMatch();
    void AwaitMatchShown();
    void BeginMatch();
    void AwaitCancelNotice();
    void AwaitRematching();
    /// Puts pad 1's word in this side's half.
    std::uint32_t ToNetworkInput(std::uint32_t word) const;
    void OnMatchOver();
    void AwaitRematchAnswer();
    void OnMatchingCallback(bool success);
    void OnMatchingSignallingSettingComplete(bool success);
    void ReceiveStateSavedataCallback(bool success, ByteView data);
    void GameStartCallback(bool success);
    void OnCallNetworkBattleModeFinish(bool flag);
    void OnCallNetworkError(int errorCode);

    engine::Handle<SceneEmurater> _SceneEntry;
    engine::Handle<Manual> _ManualCmp;
    Phase _Phase = Phase::Non;
    GameOverState _IsGameOver = GameOverState::None;  // the screen's, as of the last frame that was not paused

    float _RunWaitTime = 0;     // what is left of the hold after a loss of focus
    bool _ResumePause = false;  // the pause state that the hold ends in

    std::unique_ptr<PauseMenu> _PauseMenu;
    float _LongPressStartTimer = 0;
    bool _GameOverDuringPause = false;
    /// The press that closed the menu must not reach the game.
    bool _PauseMenuCloseButtonThrough = false;
    AutoRapidManager _AutoRapidManager;

    std::uint32_t _RrankingBoardID = 0;
    RankingPhase _RankingPhase = RankingPhase::Non;
    bool _RankingRegist = false;  // the player's neighbourhood on the board has been fetched
    PlayerStatus::RankingInfo _RankingInfo;
    RankingRows _RankingListInfo;  // from the player's own row down
    engine::Handle<ScoreBoardAndRankigListRoot> _ScoreBoard;
    std::int64_t _RankingupScoreMin = 0;
    std::int64_t _RankingNewHighScore = 0;
    bool _UploadHiScoreWait = false;
    bool _OnlineRankingRegistrationAtTimeOfAchieve = false;  // the option as it was when the flow started

    MatchingPhase _MatchingPhase = MatchingPhase::End;
    int _MatchingType = EmuraterDefine::MatchingMethodNon;
    bool _SkipMatchingDialog = false;
    bool _CancelEnable = false;
    bool _BattleCalcStart = false;
    bool _NetworkBattleFinishWait = false;  // a cancelled search has not ended yet
    float _TermWait = 0;
    int _NetworkError = 0;
    Bytes _NetworkBatteleStateSave;  // the host's, from which both boards start
    Network::NetworkBattleCallbacks _MatchingCallbacks;
    GuiWaitingFrame _MatchingMenu;
    GuiWaitingManager::TextId _RequestMatchinGUIMessage = GuiWaitingManager::TextId::Non;
    GUIOnlinePlayerInfomation _NetworkPlayerInfomation;
};

}  // namespace QX_Application

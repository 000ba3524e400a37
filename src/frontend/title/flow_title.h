#pragma once

#include <array>
#include <memory>

#include "flow/flow_base.h"
#include "framework/web_addresses.h"
#include "frontend/title/scene_title.h"
#include "frontend/title/title_button_id.h"
#include "gui/slots/gui_title_save_manager.h"
#include "gui/widgets/title_animation_controller.h"
#include "online/network_manager.h"
#include "pausemenu/controller/flow_controller_configuration.h"

namespace QX_Application {

/// The title screen: the column of game modes with their ranking and state-save badges, and the buttons beside it. It
/// ends by writing the chosen mode and slot into the player status and naming the play flow.
///
/// Three machines run side by side: the screen's phases, the prefetch of the leaderboards, without whose end no game
/// starts, and the check for news, which holds the fade-in.
class FlowTitle : public FlowBase, public engine::Tracked, private TitleButtonID {
protected:
    void InitSub() override;
    void UpdateStaySub() override;
    void CalcSub() override;
    void TermSub() override;
    bool IsEnableFadeInSub() override;

private:
    enum class Phase {
        Title,
        LoadMenu,
        LoadMenuStateSaveGameSettingNoMatchWait,
        LoadMenuCloseWait,
        DeleteSaveConfirmWait,
        ManualOpenWait,
        Manual,
        ReserveScoreUp,
        ReserveScoreUpWait,
        ReserveScoreSaveClean,
        RankingOpen,
        RankingOpenWait,
        Ranking,
        FadeOutWaitToGuide,
        GuideOpenWait,
        FadeInWaitToGuide,
        GuideStay,
        PolicySEWait,
        TermsSEWait,
        ExitApplicationDialogWait,
        WebViewWait,
        WebViewErrorDialogWait,
        LoadStateSaveRankingWait,
        LoadStateSaveEnd,
        ControllerSettingOpen,
        ControllerSettingStay,
        ControllerSettingClose,
        StackErrorDialoCheck,
        StackErrorDialoWait,
    };

    /// Each request is followed by its wait, and an answer moves on by one.
    enum class RankingPhase {
        OriginalTopRankingRequest,
        OriginalTopRankingWait,
        OriginalMyRankingRequest,
        OriginalMyRankingWait,
        HiScoreTopRankingRequest,
        HiScoreTopRankingWait,
        HiScoreMyRankingRequest,
        HiScoreMyRankingWait,
        TarvoskTopRankingRequest,
        TarvoskTopRankingWait,
        TarvoskMyRankingRequest,
        TarvoskMyRankingWait,
        LastSetup,
        End,
    };

    enum class ETagPhase { Non, Wait, SetGUI, End };

    /// What has been fetched of one leaderboard.
    struct RankingInfo {
        enum class State { NotFetched = -1, Failed, Fetched };

        /// An empty list counts as failed.
        State _TopRankingState = State::NotFetched;
        State _MyRankingState = State::NotFetched;
        std::uint32_t _MyRank = 0;
        std::int64_t _MyScore = 0;
        RankingRows _TopRankingList;
        RankingRows _MyRankingList;
    };

    static constexpr int DIALOG_YES = 0;
    static constexpr int DIALOG_NO = 1;
    /// The game mode behind each leaderboard.
    static constexpr std::array RannkingBoardMode{ID_Japan, ID_HighScore, ID_Tarvosk};

    /// A step as a callback that does nothing once the flow has ended.
    template <class... Args>
    auto Callback(void (FlowTitle::*step)(Args...)) {
        return [self = engine::Handle(*this), step](Args... args) {
            if (self) (*self.*step)(args...);
        };
    }

    // flow_title.cpp: the phases, the dialogs and the quit question
    const SceneTitle::Parts& Scene() const { return GetScene<SceneTitle>().parts; }
    const SceneTitle::Windows& Windows() const { return Scene().windows; }
    static bool IsJapanese();
    static bool IsSystemDialogShown();
    static void OpenWaitingIcon();
    static void CloseWaitingIcon();
    void StepInput();
    void StepParts();
    void StepPhase();
    void GoWhen(bool done, Phase next);
    void Ask(int message, Phase next);
    void Tell(int message, Phase next);
    /// Once the dialog has ended, goes to `next` and then takes `yes` if that was the answer.
    void AwaitAnswer(Phase next, void (FlowTitle::*yes)());
    void Quit();

    // title_column.cpp
    void CreateColumn();
    void CreateRow(int index);
    void ShowLettering();
    template <class Badge>
    Badge& GetBadge(int buttonID) const {
        return *engine::Handle<Badge>(_AnimationController.GetButtonObject(buttonID)->Get<Badge>());
    }
    void TitleInput();
    void UpdateTitle();
    void Choose(int buttonID);
    void GuideUpdate();
    void GameImageUpdate();
    void UpdateSaveIcon();

    // title_start.cpp: the way into a game
    void StartMode(int gameMode);
    void FixMode();
    void AwaitFadeOutToGuide();
    void AwaitGuide();
    void AwaitFadeInToGuide();
    void TrackTouch();
    void UpdateGuideStay();
    void StartFromSlot();
    void AwaitStartFromSlot();
    void RememberQuickStartMode();

    // title_load_window.cpp
    void CreateLoadFrame(int gameMode);
    void DestroySaveFrame();
    const StateSave& GetSlot(int slot) const;
    bool HoldsData(int slot) const { return slot >= 0 && GetSlot(slot).IsFilled(); }
    void LoadMenuInput();
    void UpdateLoadMenu();
    void ShowSlotGuide(int slot);
    void ChooseSlot(int slot);
    void AdoptSlotSettings();
    void ClearSlot();
    void AwaitLoadMenuClose();

    // title_prefetch.cpp: the leaderboards, their badges and the sign-in
    void StepPrefetch();
    void StartPrefetch();
    void RequestTopList();
    void RequestNearList();
    /// True when the request of this step is to be made.
    bool EnterWait();
    void GetRangeOfRankDelegate(bool success, const NetworkResult& result, const RankingRows& list);
    void GetNearRankingDelegate(bool registScore, const NetworkResult& result, const RankingRows& list);
    void TakeAnswer(const NetworkResult& result);
    void ShowBoardBadges(std::uint32_t board);
    void SetRankingIcon(int rankingButtonID, bool state, std::uint32_t rank, bool changedRank);
    void OnPressedLoginButton();
    void ForgetRankings();
    void OnSignChange(bool success);
    void SetLoginButtonText();

    // title_ranking_view.cpp
    void RequestRanking(int gameMode);
    void SendReserveScore();
    void OnSetScoreDelegate(bool success, const NetworkResult& result);
    void CleanReserveScore();
    void OpenRanking();
    void AwaitRankingClose();

    // title_side_buttons.cpp: policy, terms, controllers, and the system dialogs that are held meanwhile
    void CreateSideButtons();
    /// False, and nothing happens, unless the title is at rest.
    bool LeaveFor(Phase phase);
    void OnPressedPolicyButton();
    void OnPressedTermsButton();
    void AwaitPage(const WebAddresses::Localized& address);
    void OnPressedBluetoothButton();
    void OpenControllerSetting();
    void OnChangedSelectItemIdControllerSettings(int itemId);
    void UpdateControllerSetting();
    void CloseControllerSetting();
    void FollowPadConnection();
    void BeginReplay();
    void ReplayHeldDialog();

    // title_news.cpp
    void StepNewsCheck();
    void StartNewsCheck();
    void WebViewUpdateEndCallback(bool updateMark, const std::string& etag);
    void OnPressedWebViewButton();
    void WebViewCloseCallback();
    void WebViewErrorCallback(const std::string& errorMsg);

    Phase _Phase = Phase::Title;
    TitleAnimationController _AnimationController;
    bool _GuideUpdate = false;
    engine::Handle<LoginButton> _LoginButton;
    engine::Handle<BluetoothButton> _BluetoothButton;
    engine::Handle<WebViewButton> _WebViewButton;
    float _SETimer = 0;
    std::unique_ptr<FlowControllerConfiguration> _FlowControllerConfiguration;
    int _StackErrorDialogIdx = 0;

    /// A finger was down in the last frame of the guide.
    bool _Touch = false;
    /// A touch began on the guide and has not scrolled it.
    bool _FlowChangeTouchStart = false;
    bool _WaitIconOpen = false;

    std::unique_ptr<GUITitleSaveManager> _SaveMenu;
    int _StateSaveGameMode = 0;
    /// For each of the two modes, whether its slots have been read in this visit.
    std::array<bool, 2> _StateSaveLoad{};
    bool _DeleteRequest = false;
    int _DeleteConfirmSlotIndex = 0;
    int _SelectStateSlotIndex = 0;

    RankingPhase _RankingPhase = RankingPhase::OriginalTopRankingRequest;
    std::size_t _RankingRequestBoardIdx = 0;
    std::array<RankingInfo, RankingBoard::RankingNum> _RankingInfo;
    bool _RankingError = false;
    bool _DisableRanking = false;
    bool _SignChangeWait = false;
    bool _LoginStateTextChange = false;
    engine::Handle<RankingFullScreenRoot> _Ranking;
    std::uint32_t _RequestOpenRanking = 0;
    int _RequestOpenRankingMode = 0;

    ETagPhase _ETagPhase = ETagPhase::Non;
    bool _WebViewUpdateMark = false;
};

}  // namespace QX_Application

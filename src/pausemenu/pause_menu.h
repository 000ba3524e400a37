#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "online/network_manager.h"
#include "pausemenu/pause_menu_id.h"
#include "pausemenu/pause_menu_phase.h"
#include "pausemenu/pause_menu_templates.h"
#include "pausemenu/settings_apply.h"
#include "savedata/player_information.h"

namespace QX_Framework {
class GUIButtonConfiguration;
class GUIDisplayMenu;
class GUILayoutMenu;
class GUIMenuFrame;
class GUIOptionMenu;
class GUIProfileSettingMenu;
class GUISaveMenu;
class GUISingleMenu;
class Manual;
class SoundManager;
}  // namespace QX_Framework

namespace QX_Application {

class GUIPadLayoutMenu;

/// The OPTION menu of a running game, with all its settings pages, the save slots and the online rankings.
///
/// The owner calls `Init`, then `Calc` in every frame until `IsEnd`, reads the outcome and calls `Term`. A page edits a
/// copy of its record, previews it on the game and commits it when it is left. The steps are in steps/, by topic;
/// each `Read…Page` reads its page back and tells whether the row that restores the defaults was confirmed.
class PauseMenu : public SettingsApply {
public:
    using Phase = PauseMenuPhase;
    /// What the owner is to do once the menu has ended. For the resets the screen has been faded out. The menu never
    /// asks for `GameRestart`.
    enum class Request { Non, LoadStateSave, GameReset, GameRestart, GameAndScoreRankingReset, ToTitle };

    static constexpr int DIALOG_YES = 0;
    static constexpr int DIALOG_NO = 1;
    static constexpr int DIALOG_CLOSE = 3;
    /// The opacity of the on-screen pad behind the button page.
    static constexpr std::uint8_t SettingButtonVirtualPadAlpha = 128;

    /// The game that is paused. All of it outlives the menu.
    struct Game {
        engine::Node& parent;        // of the frame
        engine::Node& dialogParent;  // of the dialogs and the ranking view
        GameScreen& gameScreen;
        SoundManager& soundManager;
        PlayerInfomation& playerInfomation;
        AutoRapidManager& autoRapidManager;
        Manual& manual;  // which the owner steps
        int gameMode;
    };

    PauseMenu();
    ~PauseMenu();

    /// Opens the top menu.
    void Init(bool vertical, PauseMenuLook look, const Game& game);
    /// For a game that is over, right after `Init`: the menu then ends only with a restart or at the title.
    void SetCloseLock(bool closeLock);
    void Calc();
    void GUIUpdate() {}
    void Term();

    bool IsEnd() const { return _Phase == Phase::End; }
    /// Holds until the next `Calc`.
    Request GetRequest() const { return _Request; }
    /// The top menu was left with Cancel or the return button.
    bool IsCancelClose() const { return _CancelClose; }

private:
    /// The two lists of a leaderboard, while they are fetched.
    struct RankingInfo {
        enum class State { NetworkError = -2, Waiting, Failed, Succeeded };

        State _TopState = State::Waiting;
        State _MyState = State::Waiting;
        RankingRows _TopList;
        RankingRows _MyList;
        std::uint32_t _MyRank = 0;
    };

    struct Selection {
        int id = PauseMenuID::None;
        int value = -1;

        bool operator==(const Selection&) const = default;
    };

    /// The phases of the game settings page, or of the preference page.
    struct GamePage;
    /// The phases on one way out of the screen page.
    struct ScreenExit;

    // What all steps share

    void Step();
    bool ClosePage();
    bool StepClose();
    void Close();
    void CloseLogOptionMenu();
    void OpenFrame(int captionIndex);
    void SetCaption(int captionIndex);
    GUISingleMenu& Page() const;
    const PauseMenuTemplates& Templates() const { return _Vertical ? _Look.portrait : _Look.landscape; }
    /// Releases the list on show, because only one can be live, and gives the place for the next.
    engine::Node& ClearList();
    bool IsBack() const { return _Selection.id == PauseMenuID::Back; }

    /// Opens a yes-or-no dialog. Cancel answers no.
    void Ask(int message, Phase next);
    /// Opens a dialog that has only the yes button.
    void Tell(int message, Phase next);
    /// Once the dialog has ended goes to `next`, calls `onYes` if that was the answer, and gives true.
    bool AwaitAnswer(Phase next, const std::function<void()>& onYes = {});
    void FadeOutTo(Phase next);
    void EndWith(Request request);

    /// Takes a list or an editor off the screen, if it is there.
    template <class Part>
    static void Release(std::unique_ptr<Part>& part) {
        if (part) part->Term();
        part.reset();
    }

    /// Stores an edited record, unless it is as it was.
    template <class Record>
    void Commit(Record& stored, const Record& edited) {
        if (stored == edited) return;
        stored = edited;
        _SaveData->Commit();
    }

    // Input and the explanation line

    void RouteInput();
    bool FrameInput(bool cancelLock = false, bool closeLock = false);
    void MenuItemInput(bool cancelLock);
    void LayoutMenuInput();
    void SetInputDisplayPosSizeConfiguration();
    void ProfileMenuInput();
    void SaveLoadMenuInput();
    Selection CalcParts();
    int GetSelectedSlotItem() const;
    void UpdateGuide(Selection selection);
    int GetGuideLabel(Selection selection, const PauseMenuID::LabelInfo& labels) const;

    // The top menu, the settings list and the way out

    void OpenLogOptionMenu(bool titleChange, Phase next);
    void OpenLogSettingMenu();
    void OpenSettingRows();
    void OpenList(std::initializer_list<int> items);
    void LeaveList(Phase next);
    void UpdatePause();
    void OpenManual();
    void AwaitManualPage();
    void AwaitManualEnd();
    void UpdateSelectSetting();
    void StartRestoreAll();
    void AwaitResetFade();
    void RestoreAll();
    void ApplyStoredSettings();

    // Game settings

    GameConfigSaveData& GetGameConfigSaveData() const { return _SaveData->GetGameConfig(_GameMode); }
    const GamePage& CurrentGamePage() const;
    void OpenGameSettings();
    void OpenGameTopPage(int cursorItemID);
    void OpenGameDetailPage();
    bool ReadGamePage(bool close);
    void UpdateGameConfiguration();
    void UpdateDetailSetting();
    bool MayLeaveGamePage();
    void AwaitGameRestore();
    void AwaitGameReset();
    void AwaitGameRevert();

    // Buttons

    GUIButtonConfiguration& ButtonPage() const;
    void OpenButtonPage();
    void UpdateButtonConfiguration();
    bool ReadButtonPage(bool close);
    void PreviewButtons(const ButtonConfigSaveData& buttons);
    void ShowPadBehindButtons();
    bool AcceptButtons();
    void AwaitKeyNotice();
    void AwaitButtonRestore();
    void ReturnFromButtonPage();

    // Screen settings and filters

    void OpenScreenSettings(int cursorItemID);
    void OpenScreenPage(int cursorItemID);
    void EnterScreenPage();
    bool ReadScreenPage(bool close);
    void UpdateDisplayConfiguration();
    bool CloseScreenPage();
    bool MayLeaveScreenPage(const ScreenExit& exit);
    void LeaveScreenPage(const ScreenExit& exit);
    void AwaitRotationAnswer();
    void AwaitScreenRestore();
    void AwaitRotationFade();
    void AwaitRotatedSettings();
    void PreviewScreen(const DisplayConfigSaveData& display);
    void ReturnFromScreenPage();
    void OpenFilterPage();
    bool ReadFilterPage(bool close);
    void PreviewFilter(const DisplayConfigSaveData& display);
    void UpdateFilter();
    void AwaitFilterRestore();

    // Screen layout, position and size

    void OpenLayoutMenu();
    void ReadLayoutMenu(bool close);
    void UpdateLayout();
    void OpenPositionSize();
    void ReadPositionSize(bool close);
    void UpdatePositionSize();

    // Sound, user settings and profile

    void OpenSoundPage();
    bool ReadSoundPage(bool close);
    void PreviewSound(const SoundConfigSaveData& sound);
    void UpdateSound();
    void AwaitSoundRestore();
    void OpenUserPage();
    bool ReadUserPage(bool close);
    void UpdateUser();
    void AwaitUserRestore();
    void RequestProfile();
    void OpenProfileSettingMenu();
    void CommitProfile();
    void UpdateProfile();

    // The on-screen pad

    void OpenPadPage(Phase next);
    void EnterPadPage();
    bool ReadPadPage(bool close);
    void PreviewPad(const VirtualPadConfigSaveData& pad);
    void ShowPad(const VirtualPadConfigSaveData& pad) const;
    static void HidePadForDialog();
    void UpdatePad();
    void AwaitPadRestore();
    void ReturnFromPadPage();
    void OpenPadLayout();
    void ReadPadLayout(bool close);
    void UpdatePadLayout();

    // Save slots

    const StateSave& GetSlot(int slot) const;
    bool HoldsData(int slot) const;
    void OpenSaveLoadMenu(int titleLabel, Phase next);
    void AwaitSlotScreen(Phase next);
    bool UpdateSlotScreen(Phase closing, Phase deleting);
    void UpdateLoadMenu();
    void UpdateSaveMenu();
    void LoadState();
    void SaveState(int slot);
    void DeleteState();
    void ShowSlotResult(int slot, bool stored);

    // Online rankings

    std::uint32_t GetBoard() const { return GetRankingBoardNo(_GameMode); }
    RankingUploadInfomation GetUploadInfomation() const;
    static RankingInfo::State GetListState(bool success, const NetworkResult& result);
    void StartRankings();
    void CleanReserveScore();
    void RequestTopList();
    void AwaitTopList();
    void AwaitNearList();
    void OpenRankingView();
    void AwaitRankingView();
    void SendRankingReset(Phase waiting, Phase next);

    PauseMenuLook _Look;
    bool _Vertical = false;
    engine::Handle<engine::Node> _Parent;
    engine::Handle<engine::Node> _DialogParent;
    engine::Handle<GameScreen> _GameScreen;
    engine::Handle<Manual> _ManualCmp;
    SoundManager* _SoundManager = nullptr;
    SavedataInfomation* _SaveData = nullptr;
    PlayerStatus* _Status = nullptr;
    AutoRapidManager* _AutoRapidManager = nullptr;
    int _GameMode = 0;

    Phase _Phase = Phase::PauseOpenWait;
    Request _Request = Request::Non;
    bool _CancelClose = false;
    bool _CloseLock = false;
    Selection _Selection;       // of this frame; a frame button stands in for an item
    Selection _GuideSelection;  // the one that the explanation line is about
    bool _DeleteRequest = false;

    // Each is there only while it is on show.
    std::unique_ptr<GUIMenuFrame> _MenuFrame;
    std::unique_ptr<GUIOptionMenu> _MenuItems;
    std::unique_ptr<GUIDisplayMenu> _DisplayPosSizeMenu;
    std::unique_ptr<GUIPadLayoutMenu> _VirtualPadLayoutMenu;
    std::unique_ptr<GUISaveMenu> _SaveMenu;
    std::unique_ptr<GUILayoutMenu> _LayoutMenu;
    std::unique_ptr<GUIProfileSettingMenu> _ProfileMenu;
    engine::Handle<RankingFullScreenRoot> _Ranking;

    GameConfigSaveData _NowGameConfigSave;  // what the running game uses
    GameConfigSaveData _EditGameConfigSave;
    ButtonConfigSaveData _EditButtonConfigSave;
    DisplayConfigSaveData _EditDisplayConfigSave;
    SoundConfigSaveData _EditSoundConfigSave;
    VirtualPadConfigSaveData _EditVirtualPadConfigSave;

    int _AskedSlot = 0;  // the one that the open dialog is about
    std::string _NetwokUserName;
    RankingInfo _RankingInfo;
};

}  // namespace QX_Application

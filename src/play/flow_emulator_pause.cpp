/*
 * Takes the game into the pause menu and back. RequestPauseMenu leads to the wait for opening,
 * OpenPauseMenu builds the menu, and AwaitPauseMenu, once it has ended, hands its request to
 * CarryOut, which resumes, resets, restarts or leaves for the title. A board that is not halted
 * goes on behind the menu, so NoteGameOverDuringPause records a game over that happens there.
 */
#include "engine/base/time.h"
#include "gui/common_resources.h"
#include "gui/overlay/fade.h"
#include "input/input_wrapper.h"
#include "play/flow_emulator.h"

namespace QX_Application {
namespace {

constexpr float LongPressSeconds = 1;

}  // namespace

bool FlowEmurater::CheckMenuTrigger() {
    const InputWrapper& input = InputWrapper::Instance();
    const bool back = input.GetDownBackButton();
    if (back || !SaveData()._UserConfig._LongPressMenuOpen) {
        _LongPressStartTimer = 0;
        return back || input.GetDown(PadID::Pad1, PadButton::Start);
    }

    // Letting go keeps the total: separate presses add up.
    if (!input.GetPress(PadID::Pad1, PadButton::Start)) return false;
    _LongPressStartTimer += engine::DeltaTime();
    // With holds of 0.4 seconds the total goes 0.4, 0.8, 1.2, so the third hold opens the menu.
    return _LongPressStartTimer >= LongPressSeconds;
}

void FlowEmurater::RequestPauseMenu() {
    // Left at 1 second or more, the total would trigger the menu again on the next touch of Start.
    _LongPressStartTimer = 0;
    // Only ORIGINAL MODE can be halted; elsewhere a pause would be a way to cheat.
    if (EmuraterDefine::IsOriginalMode(GameMode())) {
        Screen().Pause(true);
        // If the screen did not take the pause, the phase stays and no menu opens.
        if (!Screen().IsPause()) return;
    }
    _Phase = Phase::PauseOpenWait;
}

void FlowEmurater::OpenPauseMenu(bool closeLock) {
    _PauseMenu = std::make_unique<PauseMenu>();
    _PauseMenu->Init(!IsLandscape(CurrentDirection()), _SceneEntry->_PauseMenuLook,
                     {.parent = *_SceneEntry->_MenuRoot,
                      .dialogParent = CommonResources::Instance().GetDialogCanvas(),
                      .gameScreen = Screen(),
                      .soundManager = GetSoundManager(),
                      .playerInfomation = GetPlayerInfomation(),
                      .autoRapidManager = _AutoRapidManager,
                      .manual = *_ManualCmp,
                      .gameMode = GameMode()});
    if (closeLock) _PauseMenu->SetCloseLock(true);
    _Phase = Phase::Pause;
}

void FlowEmurater::NoteGameOverDuringPause(bool newGameOver) {
    if (!newGameOver || EmuraterDefine::IsOriginalMode(GameMode())) return;
    Screen().Pause(true);
    _GameOverDuringPause = true;
}

void FlowEmurater::AwaitPauseMenu() {
    if (!_PauseMenu->IsEnd()) return;
    // ReadPad withholds B while this is set. It and the request must be read before the menu is
    // destroyed.
    _PauseMenuCloseButtonThrough = _PauseMenu->IsCancelClose();
    CarryOut(_PauseMenu->GetRequest());
    _PauseMenu->Term();
    _PauseMenu.reset();
    ShowVirtualPad();
    RefreshVirtualPad();
}

void FlowEmurater::CarryOut(PauseMenu::Request request) {
    using enum PauseMenu::Request;
    switch (request) {
    case Non:
        // A score mode is not resumed here, which keeps a halt set by NoteGameOverDuringPause.
        if (!IsScoreMode()) Screen().Pause(false);
        _Phase = Phase::Run;
        return;
    case LoadStateSave:
    case ToTitle:
        _Phase = request == ToTitle ? Phase::ToTitleWait : Phase::ReStartWait;
        return GetFade().StartFadeOut(/*whiteFade=*/false);
    case GameReset:
    case GameRestart:
    case GameAndScoreRankingReset:
        return ResetGame(request);
    }
}

void FlowEmurater::ResetGame(PauseMenu::Request request) {
    GetFade().StartFadeIn(/*whiteFade=*/false);
    // GameRestart leaves the soft dip as it is; the other two requests set it anew before the
    // board is reset.
    if (request != PauseMenu::Request::GameRestart) SetSoftDip();
    _GameOverDuringPause = false;
    if (request == PauseMenu::Request::GameAndScoreRankingReset) {
        Screen().ResetScoreRanking();
    } else {
        Screen().Reset();
    }
    _Phase = Phase::Run;
}

}  // namespace QX_Application

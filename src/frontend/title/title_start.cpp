// The two ways into a game: from a mode's button by way of its guide, and from a state save.

#include <algorithm>

#include "engine/devices/input.h"
#include "frontend/title/flow_title.h"
#include "gui/overlay/gui_waiting_manager.h"
#include "input/menu_pad.h"

namespace QX_Application {
namespace {

/// These leave the guide with a sound.
constexpr std::array ConfirmingButtons{PadButton::Submit, PadButton::X,  PadButton::Y, PadButton::L1,
                                       PadButton::L2,     PadButton::R1, PadButton::R2};

// Reads held directions rather than single presses, so the page keeps scrolling. If both are held,
// up wins.
ManualPageBase::InputEvent ReadScroll() {
    using enum ManualPageBase::InputEvent;
    if (menu_pad::Held(PadAxis::Up)) return Up;
    return menu_pad::Held(PadAxis::Down) ? Down : Non;
}

}  // namespace

void FlowTitle::StartMode(int gameMode) {
    Status()._GameMode = gameMode;
    // Clears the slot that an earlier `StartFromSlot` may have left, so the mode starts from its
    // beginning.
    Status()._UseStateSave = PlayerStatus::NoStateSave;
    FixMode();
    GetFade().StartFadeOut(/*whiteFade=*/false);
    _Phase = Phase::FadeOutWaitToGuide;
}

// Writes the current orientation into the animator's first parameter, which must be an integer.
// Reordering the animator's parameters would break this.
void FlowTitle::FixMode() {
    engine::Animator& animator = Scene().column.animatorButtonGroup;
    const bool landscape = IsLandscape(CurrentDirection());
    animator.SetInteger(animator.GetParameters().at(0).name,
                        landscape ? SceneTitle::IndexLandscape : SceneTitle::IndexPortrait);
}

// Opens the guide behind the finished fade, but not before the prefetch has ended. Until then it
// returns and is called again.
void FlowTitle::AwaitFadeOutToGuide() {
    if (!GetFade().GetEndFadeOut()) return;
    if (_RankingPhase != RankingPhase::End) {
        // The icon is opened once for the whole wait, and not while the fade overlay's own waiting
        // display is open. In that case the flag stays unset.
        if (!GuiWaitingManager::FadeOverlayInstance().IsOpen() && !std::exchange(_WaitIconOpen, true)) {
            OpenWaitingIcon();
        }
        // An error dialog holds its answer back, and cannot be closed while the fade covers it.
        if (!IsSystemDialogShown()) return;
        // The prefetch is given up, so the guide opens although some boards have not been fetched.
        _RankingPhase = RankingPhase::End;
    }
    CloseWaitingIcon();
    Scene().column.animatorButtonGroup.GetNode().SetActive(false);

    Manual& manual = Windows().manualCmp;
    const bool scoreMode = EmuraterDefine::IsScoreMode(Status()._GameMode);
    manual.Open(scoreMode ? Manual::Mode::HiScoreTarvosk : Manual::Mode::QuickGuide, SaveData()._ButtonConfig,
                /*returnLock=*/true, /*clossLock=*/true);
    // The guide ignores input while the screen is still fading in. `AwaitFadeInToGuide` lifts this
    // lock.
    manual.ControllLock(true);
    _Phase = Phase::GuideOpenWait;
}

void FlowTitle::AwaitGuide() {
    // The fade starts after the guide is on display, so the player does not see it being built.
    if (!Windows().manualCmp.IsDisplay()) return;
    GetFade().StartFadeIn(/*whiteFade=*/false);
    _Phase = Phase::FadeInWaitToGuide;
}

void FlowTitle::AwaitFadeInToGuide() {
    if (!GetFade().GetEndFadeIn()) return;
    Windows().manualCmp.ControllLock(false);
    _Phase = Phase::GuideStay;
}

// Records a touch in two flags for `UpdateGuideStay`. A finger down during the guide sets both;
// lifting it clears `_Touch` alone. Start set and touch clear is what counts as a tap, so the
// guide is left on release.
void FlowTitle::TrackTouch() {
    if (engine::GetInput().GetTouches().empty() || IsSystemDialogShown()) {
        _Touch = false;
    } else if (_Phase == Phase::GuideStay && !std::exchange(_Touch, true)) {
        _FlowChangeTouchStart = true;
    }
}

void FlowTitle::UpdateGuideStay() {
    const auto pressed = [](PadButton button) { return menu_pad::Pressed(button); };
    Manual& manual = Windows().manualCmp;
    const bool tapped = _FlowChangeTouchStart && !_Touch;
    const bool dismissed = pressed(PadButton::Cancel) || pressed(PadButton::Start);
    // With no tap, no button and the guide not at its end, the call just scrolls. Everything else
    // leads into the game, including Cancel and Start, which differ only in making no sound here.
    if (!tapped && !dismissed && std::ranges::none_of(ConfirmingButtons, pressed) && !manual.IsEnd()) {
        return manual.SetNonEnableInputModeInputEvent(ReadScroll());
    }
    if (!dismissed) PlaySE(SoundResources::SE_Fix);
    RememberQuickStartMode();
    SetNextFlow(FlowID::Emurater);
}

// Enters the game without the guide. The mode must be stored before `RememberQuickStartMode`,
// which reads it from the status.
void FlowTitle::StartFromSlot() {
    Status()._GameMode = _StateSaveGameMode;
    Status()._UseStateSave = SavedataInfomation::GetStateSaveSlotIndex(_StateSaveGameMode, _SelectStateSlotIndex);
    RememberQuickStartMode();
    if (_RankingPhase != RankingPhase::End) OpenWaitingIcon();
    GetFade().StartFadeOut(/*whiteFade=*/false);
    // `TakeAnswer` recognises this phase and ends the prefetch at the next answer instead of
    // requesting another list.
    _Phase = Phase::LoadStateSaveRankingWait;
}

void FlowTitle::AwaitStartFromSlot() {
    if (!GetFade().GetEndFadeOut()) return;
    // As on the way to the guide: behind the fade, an error dialog would be waited for unseen.
    if (IsSystemDialogShown()) _RankingPhase = RankingPhase::End;
    if (_RankingPhase != RankingPhase::End) return;
    // Leaves the waiting phase before asking for the next flow, so this step does not run a second
    // time.
    _Phase = Phase::LoadStateSaveEnd;
    CloseWaitingIcon();
    SetNextFlow(FlowID::Emurater);
}

void FlowTitle::RememberQuickStartMode() {
    UserConfigSaveData& user = SaveData()._UserConfig;
    // Without quick start the stored mode is left as it was and nothing is written.
    if (!user._QuickStart) return;
    user._QuickStartGameMode = static_cast<std::int16_t>(Status()._GameMode);
    SaveData().Commit();
}

}  // namespace QX_Application

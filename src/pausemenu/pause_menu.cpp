/*
 * Runs the pause menu one frame at a time and holds the helpers that its steps share. `Calc`
 * routes the input, collects one selection from the parts on show, and then either handles the
 * close button or runs the step of the current phase. Steps move on by setting `_Phase`, often
 * through a helper that opens a dialog or starts a fade and names the phase that waits for it.
 */
#include "pausemenu/pause_menu.h"

#include "engine/controls/scroll_view.h"
#include "gui/dialog/standard_dialogs.h"
#include "gui/frame/gui_menu_frame.h"
#include "gui/manual/manual.h"
#include "gui/option/gui_single_menu.h"
#include "gui/overlay/fade.h"
#include "gui/screen/gui_display_menu.h"
#include "gui/screen/gui_layout_menu.h"
#include "gui/slots/gui_profile_setting_menu.h"
#include "gui/slots/gui_save_menu.h"
#include "pausemenu/layout/gui_pad_layout_menu.h"
#include "pausemenu/pages/using_game_configuration_menu.h"
#include "ranking/ranking_full_screen_root.h"

namespace QX_Application {
namespace {

using ID = PauseMenuID;

/// The pages that preview the picture or the pad have a frame that leaves it visible.
FrameMode GetFrameMode(int captionIndex) {
    switch (captionIndex) {
    case ID::TitleDisplaySetting:
    case ID::TitleFilterSetting:
    case ID::TitleLayoutSetting:
    case ID::TitleCustomSetting:
    case ID::TitleVirtualPadLayoutSetting:
        return FrameMode::LayoutAndManual;
    case ID::TitleVirtualPadSetting:
        return FrameMode::VirtualPadSetting;
    default:
        return FrameMode::Option;
    }
}

}  // namespace

// Both are defined here because the header only forward-declares the parts, and a `unique_ptr` can
// destroy its object only where the type is complete.
PauseMenu::PauseMenu() = default;
PauseMenu::~PauseMenu() = default;

void PauseMenu::Init(bool vertical, PauseMenuLook look, const Game& game) {
    _Vertical = vertical;
    _Look = std::move(look);
    _Parent = game.parent;
    _DialogParent = game.dialogParent;
    _GameScreen = game.gameScreen;
    _ManualCmp = game.manual;
    _SoundManager = &game.soundManager;
    _SaveData = &game.playerInfomation.SaveData();
    _Status = &game.playerInfomation.Status();
    _AutoRapidManager = &game.autoRapidManager;
    _GameMode = game.gameMode;
    // As the pages would show it, or merely opening them would count as a change.
    _NowGameConfigSave = UsingGameConfigurationMenu::AsShown(GetGameConfigSaveData());

    _Parent->SetActive(true);
    // Needs the look, the orientation and the parent from above, since the frame is built from
    // `Templates()` and `_Parent`.
    OpenFrame(ID::TitleTop);
    OpenLogOptionMenu(false, Phase::PauseOpenWait);
}

void PauseMenu::SetCloseLock(bool closeLock) {
    _CloseLock = closeLock;
    // Needs the frame, so `Init` has to come first.
    _MenuFrame->SetActiveButtons(!closeLock, !closeLock);
}

void PauseMenu::Term() {
    // The callbacks go first, so that a late reply does not reach a menu that has ended.
    if (NetworkManager* network = NetworkManager::singleton()) network->RemoveCallbacks();
    CloseLogOptionMenu();
}

void PauseMenu::Calc() {
    // An outcome lasts for one frame only, so the owner has to read it before it calls `Calc`
    // again.
    _Request = Request::Non;
    _DeleteRequest = false;
    RouteInput();
    _Selection = CalcParts();
    if (_MenuFrame) UpdateGuide(_Selection);
    // A close press that is ignored still lets the phase take its step. One that is handled uses
    // up the frame, even if the page then stays open.
    if (_Selection.id != ID::Close || !StepClose()) Step();
}

/// False when the press of the close button is ignored.
bool PauseMenu::StepClose() {
    const bool fetching = _Phase == Phase::RankingTopWait || _Phase == Phase::RankingMyWait;
    if (fetching || _CloseLock || !DialogManager::Instance().GetDialogEnd()) return false;
    // A page can refuse by giving false, and the menu then stays open.
    if (ClosePage()) Close();
    return true;
}

void PauseMenu::Close() {
    CloseLogOptionMenu();
    _Phase = Phase::PauseCloseWait;
}

// Runs from `Close` and again from `Term`. That works because released parts are null and
// `Release` skips them.
void PauseMenu::CloseLogOptionMenu() {
    Release(_SaveMenu);
    Release(_MenuItems);
    Release(_DisplayPosSizeMenu);
    Release(_VirtualPadLayoutMenu);
    Release(_LayoutMenu);
    Release(_ProfileMenu);
    Release(_MenuFrame);
    if (_Ranking) _Ranking->GetNode().Destroy();
    _Ranking = nullptr;
    if (_ManualCmp) _ManualCmp->Term();
}

void PauseMenu::OpenFrame(int captionIndex) {
    _MenuFrame = std::make_unique<GUIMenuFrame>();
    _MenuFrame->Init(FrameMode::Option, ID::GetTitle(captionIndex), Templates()._MenuFrame, *_Parent);
    // A new frame knows nothing of the lock, so it is applied again.
    _MenuFrame->SetActiveButtons(!_CloseLock, !_CloseLock);
    _MenuFrame->Open();
    _GuideSelection = {};
}

void PauseMenu::SetCaption(int captionIndex) {
    _MenuFrame->SetTitleLabelInAnimation(GetFrameMode(captionIndex), ID::GetTitle(captionIndex));
}

GUISingleMenu& PauseMenu::Page() const {
    // Requires a list on show. If it is of another kind, the cast throws `std::bad_cast`.
    return dynamic_cast<GUISingleMenu&>(*_MenuItems);
}

engine::Node& PauseMenu::ClearList() {
    Release(_MenuItems);
    engine::Node& root = _MenuFrame->GetRootScrollItems();
    // Otherwise the next list would open scrolled to where the last one was left.
    if (auto* view = root.GetInParents<engine::ScrollView>()) view->SetOffset(0);
    return root;
}

void PauseMenu::Ask(int message, Phase next) {
    DialogManager::Instance().OpenFromItem(MakeQuestion(GetText(message), *_DialogParent, DIALOG_YES, DIALOG_NO));
    _Phase = next;
}

void PauseMenu::Tell(int message, Phase next) {
    DialogManager::Instance().OpenFromItem(
        MakeNotice(GetText(message), *_DialogParent, DIALOG_YES, TLocalizeText::CommonYes));
    _Phase = next;
}

bool PauseMenu::AwaitAnswer(Phase next, const std::function<void()>& onYes) {
    const auto answer = DialogManager::Instance().GetAnswer();
    if (!answer) return false;
    // Set before `onYes` runs, so that the callback can choose another phase, for example by
    // opening a further dialog.
    _Phase = next;
    if (onYes && answer == DIALOG_YES) onYes();
    return true;
}

void PauseMenu::FadeOutTo(Phase next) {
    Fade::Instance().StartFadeOut(false);
    _Phase = next;
}

void PauseMenu::EndWith(Request request) {
    _Request = request;
    _Phase = Phase::End;
}

}  // namespace QX_Application

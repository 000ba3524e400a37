/*
 * Runs the manual's window: its title, page numbers, arrows and the swipe that turns pages. Each
 * Calc gathers pad, button and touch input into at most one response. A swipe goes from waiting
 * through following the finger to fading; the page's opacity follows the drag, and SwipePage asks
 * for the turn around the point where the page has faded out.
 */
#include "gui/manual/manual_frame.h"

#include <cmath>
#include <string>

#include "engine/base/time.h"
#include "engine/host/host.h"
#include "framework/screen_wrapper.h"
#include "input/menu_pad.h"
#include "input/model/touch_screen.h"
#include "localisation/localize_manager_base.h"

namespace QX_Framework {
namespace {

/// In fractions of the screen, as the player sees it: x runs towards the next page.
engine::Vec2 MeasureSwipe(engine::Vec2 start, engine::Vec2 position) {
    // On an unturned screen 1000 wide, a finger going from x 800 to 500 gives 0.3, towards the
    // next page.
    return engine::Rotated((start - position) / engine::GetScreenSize(),
                           -ScreenWrapper::Instance().GetCanvasRotation());
}

}  // namespace

void ManualFrame::Init(const InitParam& initParam) {
    _PageNum = initParam._PageNum;
    _MenuFrame.Init(FrameMode::LayoutAndManual, GetText(initParam._LocalizeId), _Parts.menuFrameItem);
    _MenuFrame.SetActiveButtons(true, true);
    _MenuFrame.SetSeType(GUIMenuFrame::SeType::PadAndTouch);
    _MenuFrame.Open();
    _ArrowController.Init(_Parts.arrowLeft, _Parts.arrowRight);
}

void ManualFrame::UpdatePage(std::string_view title, std::string_view explanation, std::string_view buttonGuide) {
    _ArrowController.SetActiveLeftButton(IsChangePagePossible(-1));
    _ArrowController.SetActiveRightButton(IsChangePagePossible(+1));
    _Parts.pageNoText.SetText(std::to_string(_PageNo + 1));
    _Parts.pageNumText.SetText(std::to_string(_PageNum));
    _Parts.pageFrame.SetActive(_PageNum > 1);

    _MenuFrame.SetTitleLabelInAnimation(FrameMode::LayoutAndManual, title);
    _MenuFrame.SetScrollText(explanation);
    _MenuFrame.SetManualText(buttonGuide);
}

void ManualFrame::Calc() {
    _Responce = Responce::Non;
    if (menu_pad::Pressed(PadButton::Cancel)) {
        _MenuFrame.SetInput(GUIMenuFrame::InputEvent::Return);
    } else if (menu_pad::Pressed(PadButton::Start)) {
        _MenuFrame.SetInput(GUIMenuFrame::InputEvent::Close);
    }
    _MenuFrame.Calc();
    _ArrowController.Calc();
    CalcSwipe();

    // A swipe may already have set a response; a button overrides it, with return first, then
    // close, then the arrows.
    if (_MenuFrame.GetPressReturn()) {
        _Responce = Responce::Back;
    } else if (_MenuFrame.GetPressCross()) {
        _Responce = Responce::Close;
    } else if (_ArrowController.IsPressLeft()) {
        _Responce = Responce::Left;
    } else if (_ArrowController.IsPressRight()) {
        _Responce = Responce::Right;
    }
}

bool ManualFrame::IsChangePagePossible(float diff) const {
    // On page 0 of 3 only a positive diff passes, on page 2 only a negative one; a diff of 0 never
    // does.
    return (diff > 0 && _PageNo + 1 < _PageNum) || (diff < 0 && _PageNo > 0);
}

void ManualFrame::SwipePage(bool left) {
    // Next means that this swipe has turned the page, Back that the turn was undone; a further
    // turn makes it Next again.
    _PageState = _PageState == PageState::Next ? PageState::Back : PageState::Next;
    _Responce = left ? Responce::Left : Responce::Right;
}

bool ManualFrame::TakesDrag(const engine::PointerEvent& event) const {
    return std::abs(MeasureSwipe(event.pressPosition, event.position).x) > FadeOutStart;
}

void ManualFrame::CalcSwipe() {
    switch (_SwipeState) {
    case SwipeState::Non:
        return WaitForTouch();
    case SwipeState::Control:
        return FollowTouch();
    case SwipeState::End_Left:
    case SwipeState::End_Right:
        return FadeOut();
    case SwipeState::End_FadeIn:
        return FadeIn();
    }
}

void ManualFrame::WaitForTouch() {
    const InputWrapper& input = InputWrapper::Instance();
    // Only one touch is followed, the one with the lowest index if several start together.
    for (int index = 0; index < InputWrapper::TouchScreen::TouchMax; ++index) {
        if (!input.GetTouchStart(index)) continue;
        _TouchIndex = index;
        _TouchStartPosition = input.GetTouchPosition(index);
        _SwipeState = SwipeState::Control;
        return;
    }
}

void ManualFrame::FollowTouch() {
    const InputWrapper& input = InputWrapper::Instance();
    const engine::Vec2 upright = MeasureSwipe(_TouchStartPosition, input.GetTouchPosition(_TouchIndex));
    if (input.GetTouch(_TouchIndex) && !input.GetTouchEnd(_TouchIndex)) {
        Drag(upright.x);
    } else {
        Release(upright.x);
    }
    // Stays set if the finger comes back, until FadeIn clears it.
    if (std::abs(upright.y) > ScrollStart) _IsScroll = true;
}

void ManualFrame::Drag(float diff) {
    const float length = std::abs(diff);
    if (length > FadeOutEnd) {
        if (_PageState != PageState::Next) {
            if (!IsChangePagePossible(diff)) return;
            SwipePage(diff < 0);
        }
        // The turned page fades in with the distance: opacity 0 at FadeOutEnd, 1 at FadeInEnd.
        GetPageRoot().SetOpacity((length - FadeOutEnd) / (FadeInEnd - FadeOutEnd));
        return;
    }
    // Gives opacity 1 at FadeOutStart, 0.5 halfway and 0 at FadeOutEnd; with no page on that side
    // it stays as it is.
    if (IsChangePagePossible(diff)) GetPageRoot().SetOpacity(1 - (length - FadeOutStart) / (FadeOutEnd - FadeOutStart));
    // The finger has come back, which undoes the turn.
    if (length > SwipeValueMin && _PageState == PageState::Next && IsChangePagePossible(-diff)) SwipePage(diff > 0);
}

void ManualFrame::Release(float diff) {
    const float length = std::abs(diff);
    // Fades back in without another turn if the drag went far enough to have turned the page
    // already, was too short, was undone or has no page to go to.
    if (length > FadeOutEnd || length <= SwipeValueMin || _PageState == PageState::Back ||
        !IsChangePagePossible(diff)) {
        _SwipeState = SwipeState::End_FadeIn;
    } else {
        _SwipeState = diff > 0 ? SwipeState::End_Right : SwipeState::End_Left;
    }
}

void ManualFrame::FadeOut() {
    engine::Node& page = GetPageRoot();
    if (page.SetOpacity(page.GetOpacity() - FadeSpeed * engine::DeltaTime()).GetOpacity() > 0) return;
    // Asked for only once the page has faded out; End_FadeIn then brings the opacity back up.
    SwipePage(_SwipeState == SwipeState::End_Left);
    _SwipeState = SwipeState::End_FadeIn;
}

void ManualFrame::FadeIn() {
    _IsScroll = false;
    engine::Node& page = GetPageRoot();
    if (page.SetOpacity(page.GetOpacity() + FadeSpeed * engine::DeltaTime()).GetOpacity() < 1) return;
    // Only from here on can WaitForTouch run again, so a touch that starts during a fade is not
    // picked up.
    _TouchIndex = -1;
    _SwipeState = SwipeState::Non;
    _PageState = PageState::Non;
}

}  // namespace QX_Framework

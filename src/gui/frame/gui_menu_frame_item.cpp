/*
 * Dresses the window frame for a mode and steps its title animations. SetFrameInfo applies one row
 * of a table to the parts, and SetAciveTitleFrame then shows either the large or the small title.
 * Calc advances two separate state machines: one sets an animator's integer and waits for the
 * animation to end, the other holds its integer for a single Calc. Init has to come first, since
 * it looks up the parameter names that both use.
 */
#include "gui/frame/gui_menu_frame_item.h"

#include <optional>

namespace QX_Framework {
namespace {

struct Look {
    bool backImage;
    /// Unset: as the mode before left it.
    std::optional<bool> backImageCatchesPointer;
    bool scrollView;
    float textBackAlpha;
};

/// By `FrameMode`.
constexpr std::array<Look, 6> Looks{{
    {true, true, true, 1},
    {false, {}, true, 1},
    {false, {}, false, 0.6F},
    {true, false, false, 1},
    {true, {}, true, 0.6F},
    {true, {}, false, 1},
}};

}  // namespace

void GUIMenuFrameItem::Init(FrameMode mode, std::string_view titleLabel) {
    _ParameterName = _Parts.title.animator.GetFirstParameterName(engine::Animator::Type::Int);
    _ParameterNameManual = _Parts.title.animatorManual.GetFirstParameterName(engine::Animator::Type::Int);
    // Before SetFrameInfo, whose call to SetAlfaFrame builds on the colour that is stored here.
    if (_Parts.operationText) _Parts.operationText->Init();
    SetFrameInfo(mode, titleLabel);
    _IsEntry = true;
}

void GUIMenuFrameItem::SetFrameInfo(FrameMode mode, std::string_view text) {
    _Mode = mode;
    // The mode's value is the row number, so the rows must keep the enum's order; a value outside
    // the six throws.
    const Look& look = Looks.at(static_cast<std::size_t>(mode));
    const bool large = HasLargeTitle(mode);
    _Parts.backImage.SetEnabled(look.backImage);
    // Going from Option to Waiting leaves the image catching the pointer, while going from Ranking
    // to Waiting leaves it letting the pointer through.
    if (look.backImageCatchesPointer) _Parts.backImage.SetRaycastTarget(*look.backImageCatchesPointer);
    _Parts.scrollRectObject.SetActive(look.scrollView);
    // One of the two texts is always emptied, so nothing is left over from a mode with the other
    // title.
    SetTitleText(large ? text : "");
    SetTitleTextManual(large ? "" : text);
    _Parts.scrollText.SetAlfaFrame(look.textBackAlpha);
    if (_Parts.operationText) _Parts.operationText->SetAlfaFrame(look.textBackAlpha);
    SetAciveTitleFrame(true);
}

void GUIMenuFrameItem::SetAciveTitleFrame(bool active) {
    const Title& title = _Parts.title;
    const bool large = active && HasLargeTitle(_Mode);
    const bool small = active && !large;
    title.frameOption.SetEnabled(large);
    title.textLarge.SetEnabled(large);
    if (title.decoration) title.decoration->SetEnabled(large);
    title.frameGray.SetEnabled(small && _Mode != FrameMode::Waiting);
    title.frameLine.SetEnabled(small);
    title.textSmall.SetEnabled(small);
    // The button flags are applied here, so a change made through SetActiveButtonReturn or
    // SetActiveButtonCross shows once this method runs again.
    _Parts.buttonReturn.GetNode().SetActive(active && _IsActiveButtonReturn);
    _Parts.buttonCross.GetNode().SetActive(active && _IsActiveButtonCross);
}

void GUIMenuFrameItem::SetStateRequest(FrameAnimationState state) {
    if (_State == FrameAnimationState::None) {
        SetState(state);
    } else {
        _StateRequest = state;
    }
}

void GUIMenuFrameItem::SetState(FrameAnimationState state) {
    _State = state;
    _StateRequest = FrameAnimationState::None;
    if (state == FrameAnimationState::None) _Parts.title.animator.SetInteger(_ParameterName, ID_FrameNormal);
}

void GUIMenuFrameItem::Calc() {
    if (_State == FrameAnimationState::None && _StateRequest != FrameAnimationState::None) SetState(_StateRequest);
    CalcTitle();
    CalcTitleManual();
}

void GUIMenuFrameItem::CalcTitle() {
    using enum FrameAnimationState;
    _IsEndAnimation = false;
    switch (_State) {
    case None:
        return;
    case FrameInTrigger:
        return Trigger(ID_FrameIn, FrameInStart);
    case FrameOutTrigger:
        return Trigger(ID_FrameIn, FrameOut);
    case InTrigger:
        return Trigger(ID_TitleLabelIn, In);
    case OutTrigger:
        return Trigger(ID_TitieLabelOut, Out);
    case FrameInStart:
        SetAciveTitleFrame(true);
        SetState(FrameIn);
        return CheckEnd();
    case FrameIn:
    case FrameOut:
    case In:
    case Out:
        return CheckEnd();
    }
}

void GUIMenuFrameItem::Trigger(int animation, FrameAnimationState next) {
    _Parts.title.animator.SetInteger(_ParameterName, animation);
    SetState(next);
    _NameHashPrev = _Parts.title.animator.GetStateHash();
}

void GUIMenuFrameItem::CheckEnd() {
    const engine::Animator& animator = _Parts.title.animator;
    const bool entry = _IsEntry && _State == FrameAnimationState::FrameIn;
    // A finished time may still belong to the animation before, so the animator's state must also
    // differ from the one that Trigger recorded. The first frame-in after Init is the exception
    // and ends on the time alone.
    if (animator.GetNormalizedTime() < 1 || (!entry && animator.GetStateHash() == _NameHashPrev)) return;
    if (entry) _IsEntry = false;
    _IsEndAnimation = true;
    SetState(FrameAnimationState::None);
}

void GUIMenuFrameItem::CalcTitleManual() {
    using enum ManualTitleState;
    switch (_StateManual) {
    case None:
        return;
    case InLeftTrigger:
        return TriggerManual(ID_ManualTitleLabelInLeft, InLeft);
    case InRightTrigger:
        return TriggerManual(ID_ManualTitleLabelInRight, InRight);
    case InLeft:
    case InRight:
        // The integer goes back one Calc after the trigger, without waiting for the animation:
        // InLeftTrigger sets 1, the next Calc sets 0 and the state returns to None.
        return TriggerManual(ID_ManualTitleLabelNormal, None);
    }
}

void GUIMenuFrameItem::TriggerManual(int animation, ManualTitleState next) {
    _Parts.title.animatorManual.SetInteger(_ParameterNameManual, animation);
    _StateManual = next;
}

}  // namespace QX_Framework

/*
 * Drives a menu's window frame: its title changes, its return and close buttons, and its button
 * guide. Requests only set flags and triggers, and `Calc` carries them out in the next frame. It
 * writes due titles, steps the frame and its buttons, and then turns pad input and confirmed
 * clicks into `_IsPressReturn` and `_IsPressCross`, which hold until the next `Calc`. `Init` must
 * precede nearly everything else, since most methods use `_MenuFrame` unchecked.
 */
#include "gui/frame/gui_menu_frame.h"

#include "framework/sound/sound_manager.h"
#include "gui/direction_root.h"
#include "input/input_wrapper.h"

namespace QX_Framework {
namespace {

using FrameAnimationState = GUIMenuFrameItem::FrameAnimationState;
using ManualTitleState = GUIMenuFrameItem::ManualTitleState;

bool IsDrivenByController() {
    const InputWrapper& input = InputWrapper::Instance();
    return input.GetEnableBluetoothPad() && input.IsConnectedPad(PadID::Pad1);
}

// Going to `Waiting` never counts. Leaving it for another mode does, and otherwise only a switch
// between large and small title.
bool ChangesLook(FrameMode from, FrameMode to) {
    return to != FrameMode::Waiting && (from == FrameMode::Waiting || HasLargeTitle(from) != HasLargeTitle(to));
}

}  // namespace

void GUIMenuFrame::MenuFrameAnimationController::SetActiveButton(bool active, int index) {
    // The cursor is dropped first, so that a button about to be hidden cannot stay selected.
    SetCursor(-1, false);
    SetButtonState(index, AnimState::Normal);
    if (AnimationButton* button = GetButton(index)) button->GetNode().SetActive(active);
}

void GUIMenuFrame::MenuFrameAnimationController::SetFix() {
    if (_Cursor < 0) return;
    // Covers the pointer's sound only; pad input sounds in `CalcInput`. The button takes its `Fix`
    // state even when silent.
    if (_SeType == SeType::Touch || _SeType == SeType::PadAndTouch) PlaySE(_FixSe);
    SetButtonState(_Cursor, AnimState::Fix);
}

void GUIMenuFrame::Init(FrameMode mode, std::string_view titleLabel,
                        const engine::Template<GUIMenuFrameItem>& frameTemplate, engine::Node& rootObject) {
    // This root belongs to the frame: `Open` and `Close` show and hide it, and `Term` destroys it.
    // The other `Init` makes none, so there the larger template keeps control of visibility.
    _RootObject = AddDirectionRoot(rootObject, "MenuRootSub");
    Init(mode, titleLabel, frameTemplate(*_RootObject));
}

void GUIMenuFrame::Init(FrameMode mode, std::string_view titleLabel, GUIMenuFrameItem& menuFrameComponent) {
    _Mode = mode;
    _TitleLabel = titleLabel;
    _MenuFrame = menuFrameComponent;
    _MenuFrame->SetActiveButtonReturn(true);
    _MenuFrame->SetActiveButtonCross(true);
    _MenuFrame->Init(mode, titleLabel);

    _AnimationController.Init(2);
    // The same constant serves as id and index, which lets `SetActiveButton` take an id such as
    // `ID_Cross` and find the button by it.
    _AnimationController.AddItem(ID_Return, ID_Return, Parts().buttonReturn);
    _AnimationController.AddItem(ID_Cross, ID_Cross, Parts().buttonCross);
    // The delegate keeps `this`, so the frame must stay at its address after `Init`.
    _AnimationController.SetOnPointerClickDelegate([this](AnimationButton&) { _WaitAnimationButton = true; });
    SetSEButtons(SoundManager::Instance().GetDefaultCancelSE());
    SetSeType(SeType::PadAndTouch);

    SetManualText("");
    SetScrollText("");
    _MenuFrame->SetAciveTitleFrame(false);
}

void GUIMenuFrame::Term() {
    // The component ends before the node it stands under is destroyed.
    if (_MenuFrame) _MenuFrame->Term();
    if (_RootObject) _RootObject->Destroy();
}

void GUIMenuFrame::Open() {
    _IsOpen = true;
    if (_RootObject) _RootObject->SetActive(true);
    RequestFrameIn();
    if (_PlaySE) PlaySE(MenuSound::Open);
}

void GUIMenuFrame::Close() {
    // The old value is tested while the flag is cleared, so a second `Close` has no effect.
    if (std::exchange(_IsOpen, false) && _RootObject) _RootObject->SetActive(false);
}

void GUIMenuFrame::RequestFrameIn() {
    // The animation is triggered now, while the flag makes the next `CalcTitle` write the mode and
    // title.
    _IsRequestFrameIn = true;
    _MenuFrame->SetStateRequest(FrameAnimationState::FrameInTrigger);
}

void GUIMenuFrame::Calc() {
    if (!_MenuFrame) {
        // Without a frame, a press from an earlier step must not go on being reported.
        _IsPressReturn = _IsPressCross = false;
        return;
    }
    CalcTitle();
    // From a click until its button reports the fix, the pointer is ignored, so a second click
    // cannot cut in.
    if (_WaitAnimationButton) {
        _AnimationController.SkipPointerEnter();
        _AnimationController.SkipPointerClick();
    }
    _MenuFrame->Calc();
    _AnimationController.Calc();
    // Has to follow the controller's `Calc`, as it reads the fix from that step.
    CalcInput();
    // Repeated in every frame because a controller may be connected or lost at any time.
    ShowManualText();
}

void GUIMenuFrame::CalcTitle() {
    if (std::exchange(_IsRequestFrameIn, false)) _MenuFrame->SetFrameInfo(_Mode, _TitleLabel);
    if (_WaitAnimation) {
        // The old title stays until its way out has ended; only then is the new one written and
        // brought in.
        if (!_MenuFrame->IsEndAnimation()) return;
        _MenuFrame->SetFrameInfo(_Mode, _TitleLabel);
        _MenuFrame->SetStateRequest(FrameAnimationState::InTrigger);
        _WaitAnimation = false;
    } else if (std::exchange(_WaitAnimationManual, false)) {
        _MenuFrame->SetFrameInfo(_Mode, _TitleLabel);
    }
}

void GUIMenuFrame::CalcInput() {
    // Taking the event out makes one `SetInput` count for a single `Calc`.
    const InputEvent input = std::exchange(_InputEvent, InputEvent::None);
    if (input != InputEvent::None && (_SeType == SeType::Pad || _SeType == SeType::PadAndTouch)) PlaySE(_FixSE);

    const int fixID = _AnimationController.GetFix();
    const bool anyButton = _MenuFrame->IsActiveButtonReturn() || _MenuFrame->IsActiveButtonCross();
    _IsPressReturn = input == InputEvent::Return || (anyButton && fixID == ID_Return);
    _IsPressCross = input == InputEvent::Close || (anyButton && fixID == ID_Cross);
    // -1 means that no button was confirmed in this step. Any other value ends the wait, and the
    // pointer counts again from the next `Calc`.
    if (fixID != -1) _WaitAnimationButton = false;
}

void GUIMenuFrame::SetActiveButtons(bool returnActive, bool clossActive) {
    _MenuFrame->SetActiveButtonReturn(returnActive);
    _MenuFrame->SetActiveButtonCross(clossActive);
    // While the frame is closed, only the component's flags change; the buttons themselves are
    // left as they are.
    if (!_IsOpen) return;
    SetActiveButton(returnActive, ID_Return);
    SetActiveButton(clossActive, ID_Cross);
}

void GUIMenuFrame::SetActiveReturnButton(bool active) {
    _MenuFrame->SetActiveButtonReturn(active);
    SetActiveButton(active, ID_Return);
}

void GUIMenuFrame::SetActiveButton(bool active, int index) {
    _AnimationController.SetActiveButton(active, index);
    // That drops the cursor, so a click that is pending will never be confirmed.
    _WaitAnimationButton = false;
}

void GUIMenuFrame::SetTitleLabelInAnimation(FrameMode mode, std::string_view label) {
    _TitleLabel = label;
    // Compares the old mode with the new one while storing it. A changed look replays the whole
    // frame-in. From large title to large title, the old one goes out before the new one comes in;
    // from small to small, the new one enters from the right.
    if (ChangesLook(std::exchange(_Mode, mode), mode)) {
        RequestFrameIn();
    } else if (HasLargeTitle(mode)) {
        _MenuFrame->SetStateRequest(FrameAnimationState::OutTrigger);
        _WaitAnimation = true;
    } else {
        SetTitleManualInAnimation(false, label);
    }
}

void GUIMenuFrame::SetTitleManualInAnimation(bool inLeft, std::string_view label) {
    _TitleLabel = label;
    _MenuFrame->SetStateManual(inLeft ? ManualTitleState::InLeftTrigger : ManualTitleState::InRightTrigger);
    // The text follows in the next `CalcTitle`, after the trigger has been set.
    _WaitAnimationManual = true;
}

void GUIMenuFrame::SetManualText(std::string_view text) {
    _ManualText = text;
    ShowManualText();
}

void GUIMenuFrame::ShowManualText() {
    // `_ManualText` is kept while hidden, so the guide returns by itself when a controller
    // connects.
    const bool shown = !_ManualText.empty() && IsDrivenByController();
    if (Parts().operationText) Parts().operationText->SetText(shown ? std::string_view(_ManualText) : "");
}

std::string GUIMenuFrame::GetManualText() const {
    return Parts().operationText ? Parts().operationText->GetOperationText() : "";
}

void GUIMenuFrame::SetBackGroundImage(engine::Sprite sprite) {
    // The template tints its plain back; a picture comes in its own colours.
    if (sprite) Parts().backImage.CrossFadeTint(engine::Color::White(), 0);
    Parts().backImage.SetSprite(std::move(sprite));
}

void GUIMenuFrame::SetScrollViewPosition(float posY) {
    engine::Node& view = Parts().scrollRectObject;
    view.SetLocalPosition({view.GetLocalPosition().x, posY});
}

void GUIMenuFrame::SetSEButtons(int id) {
    // Stored twice because pad presses sound from here and pointer presses from the controller.
    // `SetSeType` does the same with the type.
    _FixSE = id;
    _AnimationController.SetFixSe(id);
}

void GUIMenuFrame::SetSeType(SeType type) {
    _SeType = type;
    _AnimationController.SetSeType(type);
}

}  // namespace QX_Framework

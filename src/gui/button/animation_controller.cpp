#include "gui/button/animation_controller.h"

#include "framework/sound/sound_manager.h"

namespace QX_Framework {

bool AnimationController::SkipWindow::Step() {
    if (!isOpen || count++ < SkipCountMax) return false;
    *this = {};
    return true;
}

void AnimationController::Init(int length) {
    _Buttons = Buttons(static_cast<std::size_t>(length));
}

void AnimationController::AddItem(int itemID, int index, AnimationButton& button,
                                  std::optional<std::string_view> label) {
    const auto handler = [self = engine::Handle(*this)](void (AnimationController::*handle)(AnimationButton&)) {
        return [self, handle](AnimationButton& source) {
            if (self) (*self.*handle)(source);
        };
    };
    button.Init(itemID, index, label);
    button.SetFixCallback(handler(&AnimationController::OnFix));
    button.SetSelectCallback(handler(&AnimationController::OnSelect));
    button.SetPointerClickCallback(handler(&AnimationController::OnPointerClick));
    button.SetPointerUpCallback(handler(&AnimationController::OnPointerUp));
    button.SetPointerDownCallback(handler(&AnimationController::OnPointerDown));
    button.SetPointerEnterCallback(handler(&AnimationController::OnPointerEnter));
    button.SetPointerExitCallback(handler(&AnimationController::OnPointerExit));
    _Buttons.at(static_cast<std::size_t>(index)) = button;
}

AnimationButton* AnimationController::GetButton(int index) const {
    return index >= 0 && index < GetButtonLength() ? _Buttons[static_cast<std::size_t>(index)].Get() : nullptr;
}

void AnimationController::SetButtonState(int index, AnimState state) {
    if (AnimationButton* button = GetButton(index)) button->SetState(state);
}

void AnimationController::SetDisableFix(int index) {
    if (AnimationButton* button = GetButton(index)) button->SetDisableFix();
}

void AnimationController::Calc() {
    _FixID = -1;
    CalcInput();
    for (int index = 0; index < GetButtonLength(); ++index) {
        if (AnimationButton* button = GetButton(index)) button->Calc();
    }
    _SkipPointerEnter.Step();
    _IsEndSkipPointerExit = _SkipPointerExit.Step();
    _SkipPointerClick.Step();
}

void AnimationController::CalcInput() {
    _CursorPrev = _Cursor;
    _InputEventCurrent = std::exchange(_InputEvent, InputEvent::None);
    if (_InputEventCurrent == InputEvent::Fix) {
        SetFix();
    } else if (_InputEventCurrent == InputEvent::Cancel) {
        SetCancel();
    } else if (_InputEventCurrent != InputEvent::None) {
        MoveCursor(_InputEventCurrent);
    }
    _IsChangeCursorCurrent = std::exchange(_IsChangeCursor, false);
}

void AnimationController::SetCursor(int cursor, bool playSE) {
    if (cursor == _Cursor || cursor >= GetButtonLength()) return;
    _Cursor = cursor;
    SetSelect();
    _IsChangeCursor = true;
    if (playSE) PlaySE(MenuSound::Select);
}

int AnimationController::GetSelectID() const {
    const AnimationButton* button = GetButton(GetCursor());
    return button != nullptr ? button->GetID() : -1;
}

void AnimationController::SetSelect() {
    SetButtonState(_CursorPrev, AnimState::Normal);
    SetButtonState(_Cursor, AnimState::Selected);
}

void AnimationController::SetFix() {
    if (_Cursor == -1) return;
    SetButtonState(_Cursor, AnimState::Fix);
    PlaySE(MenuSound::Fix);
}

void AnimationController::OnFix(AnimationButton& button) {
    _FixID = button.GetID();
    button.Raise(_OnButtonFixDelegate);
}

void AnimationController::OnPointerClick(AnimationButton& button) {
    if (_SkipPointerClick.isOpen) return;
    button.Raise(_OnPointerClickDelegate);
    if (button.GetIndex() != _Cursor) SetCursor(button.GetIndex(), false);
    _InputEvent = InputEvent::Fix;
    // The exit that follows a lifted finger must not cancel.
    SkipPointerExit();
}

void AnimationController::OnPointerEnter(AnimationButton& button) {
    if (_SkipPointerEnter.isOpen) return;
    // A pointer that came straight from a neighbour has just left a cancel, which would undo this selection.
    if (_InputEvent == InputEvent::Cancel) _InputEvent = InputEvent::None;
    button.Raise(_OnPointerEnterDelegate);
    SetCursor(button.GetIndex(), true);
}

void AnimationController::OnPointerExit(AnimationButton& button) {
    if (_SkipPointerExit.isOpen) return;
    button.Raise(_OnPointerExitDelegate);
    _InputEvent = InputEvent::Cancel;
}

}  // namespace QX_Framework

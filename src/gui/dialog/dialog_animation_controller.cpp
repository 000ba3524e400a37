#include "gui/dialog/dialog_animation_controller.h"

#include "gui/dialog/dialog_button.h"

namespace QX_Framework {

void DialogAnimationController::SetDisabledAnimation(bool disabled) {
    for (const auto& button : _Buttons) {
        if (auto* dialogButton = dynamic_cast<DialogButton*>(button.Get()))
            dialogButton->SetDisabledAnimation(disabled);
    }
}

int DialogAnimationController::GetIndexFromId(int buttonId) const {
    for (int index = 0; index < GetButtonLength(); ++index) {
        const AnimationButton* button = GetButton(index);
        if (button != nullptr && button->GetID() == buttonId) return index;
    }
    return INVALID_INDEX;
}

int DialogAnimationController::Checked(int index, bool allowed) const {
    return allowed && index >= 0 && index < GetButtonLength() ? index : INVALID_INDEX;
}

int DialogAnimationController::GetFirstSelectIndex(InputEvent inputEvent) const {
    const bool across = inputEvent == InputEvent::Left || inputEvent == InputEvent::Right;
    return Checked(GetIndexFromId(_FirstSelectedId), across || IsGrid());
}

int DialogAnimationController::GetCursorLeft(int current) const {
    return Checked(current - 1, !IsGrid() || current != BUTTON_COLUMN);
}

int DialogAnimationController::GetCursorRight(int current) const {
    return Checked(current + 1, !IsGrid() || current != BUTTON_COLUMN - 1);
}

int DialogAnimationController::GetCursorUp(int current) const {
    return Checked(current + BUTTON_COLUMN, IsGrid());
}

int DialogAnimationController::GetCursorDown(int current) const {
    return Checked(current - BUTTON_COLUMN, IsGrid());
}

int DialogAnimationController::GetTarget(InputEvent inputEvent) const {
    if (_Cursor < 0) return GetFirstSelectIndex(inputEvent);
    switch (inputEvent) {
    case InputEvent::Left:
        return GetCursorLeft(_Cursor);
    case InputEvent::Right:
        return GetCursorRight(_Cursor);
    case InputEvent::Up:
        return GetCursorUp(_Cursor);
    case InputEvent::Down:
        return GetCursorDown(_Cursor);
    default:
        return INVALID_INDEX;
    }
}

void DialogAnimationController::MoveCursor(InputEvent inputEvent) {
    if (const int target = GetTarget(inputEvent); target != INVALID_INDEX) SetCursor(target, true);
}

}  // namespace QX_Framework

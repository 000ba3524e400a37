#include "gui/button/row_animation_controller.h"

#include <algorithm>

namespace QX_Framework {

void RowAnimationController::Init(int length, int type) {
    AnimationController::Init(length, type);
    _ItemLength = length;
    _SelectedRow = -1;
}

void RowAnimationController::SetCursor(int cursor, bool playSE) {
    AnimationController::SetCursor(cursor, playSE && RowOf(cursor) != GetCursor());
}

void RowAnimationController::MoveCursor(InputEvent inputEvent) {
    if (inputEvent == InputEvent::Down) SetCursor(RowOf(_Cursor + 1), true);
    if (inputEvent == InputEvent::Up) SetCursor(RowOf(std::max(_Cursor, 0) + _ItemLength - 1), true);
}

void RowAnimationController::SetSelect() {
    if (_SelectedRow != GetCursor()) SetRowState(_SelectedRow, AnimState::Normal);
    _SelectedRow = GetCursor();
    SetRowState(_SelectedRow, AnimState::Selected);
}

void RowAnimationController::SetRowState(int row, AnimState state) {
    if (row < 0) return;
    for (int slot = row; slot < GetButtonLength(); slot += _ItemLength) SetButtonState(slot, state);
}

void RowAnimationController::SetFix() {
    AnimationButton* button = GetButton(_Cursor);
    if (button == nullptr) return;
    button->SetState(AnimState::Fix);
    _FixID = button->GetID();
    PlayFixSE(_Cursor < _ItemLength);
}

}  // namespace QX_Framework

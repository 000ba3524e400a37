#include "gui/widgets/title_animation_controller.h"

#include "framework/sound/sound_manager.h"

namespace QX_Framework {

void TitleAnimationController::Init(int length, int type) {
    _ItemLength = length;
    _Type = type;
    AnimationController::Init(length, type);
}

void TitleAnimationController::SetCursor(int cursor, bool playSE) {
    AnimationController::SetCursor(cursor, playSE && RowOf(cursor) != GetCursor());
}

engine::Node* TitleAnimationController::GetButtonObject(int itemID) const {
    for (const auto& button : _Buttons) {
        if (button && button->GetID() == itemID) return &button->GetNode();
    }
    return nullptr;
}

void TitleAnimationController::MoveCursor(InputEvent inputEvent) {
    if (inputEvent == InputEvent::Down) SetCursor(RowOf(_Cursor + 1), true);
    if (inputEvent == InputEvent::Up) SetCursor(RowOf(_Cursor + _ItemLength - 1), true);
}

void TitleAnimationController::SetSelect() {
    if (RowOf(_CursorPrev) != GetCursor()) SetRowState(RowOf(_CursorPrev), AnimState::Normal);
    SetRowState(GetCursor(), AnimState::Selected);
}

void TitleAnimationController::SetRowState(int row, AnimState state) {
    if (row < 0) return;
    for (int kind = 0; kind < _Type; ++kind) SetButtonState(row + _ItemLength * kind, state);
}

void TitleAnimationController::SetFix() {
    const AnimationButton* button = GetButton(_Cursor);
    if (button == nullptr) return;
    SetButtonState(_Cursor, AnimState::Fix);
    _FixID = button->GetID();
    PlaySE(_Cursor < _ItemLength ? _ModeFixSE : SoundManager::Instance().GetDefaultFixSE());
}

}  // namespace QX_Framework

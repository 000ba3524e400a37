#include "gui/option/manager/menu_animation_controller.h"

#include <algorithm>

#include "framework/sound/sound_manager.h"

namespace QX_Framework {

void MenuAnimationController::Init(int length, int type) {
    AnimationController::Init(length, type);
    _ItemLength = length;
    _TypeCount = type;
    _SelectedRow = -1;
}

AnimationButton* MenuAnimationController::ButtonOf(int row, Kind kind) const {
    return row >= 0 ? GetButton(SlotOf(row, kind)) : nullptr;
}

void MenuAnimationController::SetCursor(int cursor, bool playSE) {
    if (std::exchange(_SkipSetCursor, false)) return;
    AnimationController::SetCursor(cursor, playSE && RowOf(cursor) != GetCursor());
}

int MenuAnimationController::GetSelectID() const {
    const AnimationButton* label = ButtonOf(GetCursor(), Kind::Label);
    return label != nullptr ? label->GetID() : -1;
}

void MenuAnimationController::Press(Kind kind) {
    if (AnimationButton* button = ButtonOf(GetCursor(), kind)) button->SetState(AnimState::Fix);
}

void MenuAnimationController::MoveCursor(InputEvent inputEvent) {
    if (inputEvent == InputEvent::Down) SetCursor(RowOf(_Cursor + 1), true);
    if (inputEvent == InputEvent::Up) SetCursor(RowOf(std::max(_Cursor, 0) + _ItemLength - 1), true);
}

void MenuAnimationController::SetRowState(int row, AnimState state) {
    for (int kind = 0; kind < _TypeCount; ++kind) {
        if (AnimationButton* button = ButtonOf(row, static_cast<Kind>(kind))) button->SetState(state);
    }
}

void MenuAnimationController::SetSelect() {
    if (_SelectedRow != GetCursor()) SetRowState(_SelectedRow, AnimState::Normal);
    _SelectedRow = GetCursor();
    SetRowState(_SelectedRow, AnimState::Selected);
}

void MenuAnimationController::SetFix() {
    AnimationButton* button = GetButton(_Cursor);
    if (button == nullptr) return;
    button->SetState(AnimState::Fix);
    _FixID = button->GetID();
    if (KindOf(_Cursor) == Kind::Label) PlaySE(MenuSound::Fix);
}

}  // namespace QX_Framework

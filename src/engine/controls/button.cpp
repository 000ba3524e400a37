/*
 * Derives a button's look from its interactable flag, its pointer counts and the one selected
 * button of the run. Changes to these lead to a state transition, which tints the target graphic
 * and informs a callback. Toggle adds an on/off value and a mark on top of the click handling.
 */
#include "engine/controls/button.h"

#include <algorithm>
#include <array>

#include "engine/base/run_local.h"

namespace engine {
namespace {

Handle<Button>& SelectedButton() {
    // As a handle, the selection reads as empty once the selected button is destroyed.
    return RunLocal<Handle<Button>>();
}

}  // namespace

void Button::SetTints(Graphic& target, const Tints& tints) {
    _Target = target;
    _Tints = tints;
    // The new target takes on the tint of the present state at once, without a fade.
    DoStateTransition(GetSelectionState(), true);
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(_Interactable, interactable) != interactable) ShowState();
}

void Button::Select() {
    // The selection is exchanged first, so that the previous button no longer finds itself
    // selected when it shows its state.
    if (const auto before = std::exchange(SelectedButton(), *this)) before->ShowState();
    ShowState();
}

Button::SelectionState Button::GetSelectionState() const {
    // The order decides between states that hold together: a selected button that is held down
    // shows as pressed, and a disabled one shows neither.
    if (!_Interactable) return SelectionState::Disabled;
    if (_PointersDown > 0) return SelectionState::Pressed;
    if (SelectedButton().Get() == this) return SelectionState::Selected;
    return _PointersInside > 0 ? SelectionState::Highlighted : SelectionState::Normal;
}

void Button::Count(int& pointers, int change) {
    // Never below zero, so a leave or release that arrives after the counts were cleared does no
    // harm.
    pointers = std::max(pointers + change, 0);
    ShowState();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (_Interactable && _OnClick) _OnClick();
}

void Button::DoStateTransition(SelectionState state, bool instant) {
    // The state serves as the index, so this order must match the values of SelectionState.
    const std::array tints{_Tints.normal, _Tints.highlighted, _Tints.pressed, _Tints.selected, _Tints.disabled};
    if (_Target) _Target->CrossFadeTint(tints[static_cast<std::size_t>(state)], instant ? 0 : _Tints.fadeSeconds);
    if (_OnStateShown) _OnStateShown(state, instant);
}

void Button::InstantClearState() {
    _PointersDown = _PointersInside = 0;
    Button::DoStateTransition(GetSelectionState(), true);
}

void Button::OnApplicationFocus(bool focus) {
    // Without focus the release of a pointer may never arrive, which would leave the button
    // pressed.
    if (!focus) InstantClearState();
}

void Toggle::SetMark(Graphic& mark) {
    _Mark = mark;
    // Brings the new mark in line with the present value without a notification.
    SetOnWithoutNotify(_On);
}

void Toggle::SetOn(bool on) {
    if (on == _On) return;
    SetOnWithoutNotify(on);
    if (_OnValueChanged) _OnValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _On = on;
    if (_Mark) _Mark->SetEnabled(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // The value changes before the click callback runs, so that callback already sees the new one.
    if (IsInteractable()) SetOn(!_On);
    Button::OnPointerClick(event);
}

}  // namespace engine

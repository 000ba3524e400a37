/*
 * Keeps which on-screen controls are pressed and how far the stick is pushed. Pointer events set
 * and clear the press flags, while the stick is polled in `Calc`, which finds the dragging finger
 * or mouse and turns its position into a deflection of at most length 1. The flag of `StickL`
 * doubles as the sign that a drag is under way. `Init` has to run before any press can register.
 */
#include "input/pad/virtual_button.h"

#include "engine/devices/input.h"

namespace QX_Framework {

VirtualButtonID VirtualButton::PadButtonToVirtualButtonID(PadButton button) {
    using enum VirtualButtonID;
    // The entries stand in the order of the `PadButton` values, so a change to that enum needs the
    // same change here.
    static constexpr PerId<PadButton, VirtualButtonID> Controls = {
        {D, B, C, A, Up, Down, Right, Left, L1, R1, L2, R2, StickL, None, Start, Select, Service, Test, None, None}};
    return button == PadButton::None ? None : Controls[button];
}

void VirtualButton::Init() {
    using Event = engine::EventTrigger::Type;
    for (const VirtualButtonID id : AllIds<VirtualButtonID>) {
        // The triggers lie below this component's node and so cannot outlive it.
        auto& trigger = Button(id).GetNode().Add<engine::EventTrigger>();
        if (id == VirtualButtonID::StickL) {
            trigger.AddEntry(Event::Down, [this](const auto&) { StartDrag(); });
            // The finger that lifted need not be the one that drags, so the drag ends only if its
            // own finger is gone.
            trigger.AddEntry(Event::Up, [this](const auto&) { EndDragIfOver(); });
        } else {
            trigger.AddEntry(Event::Down, [this, id](const auto&) { _IsPress[id] = true; });
            trigger.AddEntry(Event::Up, [this, id](const auto&) { _IsPress[id] = false; });
        }
    }
}

void VirtualButton::Calc() {
    // Catches a finger that vanished without an Up event.
    EndDragIfOver();
    engine::Vec2 travel{0};
    if (const auto point = FindDragPoint()) {
        travel = _Parts.stickBase->WorldToLocal(point->position);
        // With the offset in use, a finger that lands at (30, 0) and slides to (80, 0) gives a
        // travel of (50, 0), not (80, 0).
        if (point->began) _PosOffset = travel;
        if (_UseStickOffset) travel -= _PosOffset;
    }
    // A travel of (50, 0) becomes (0.5, 0), and one of length 250 is cut to length 1. Zero travel
    // takes the division, so it is never normalized.
    SetStickPosition(engine::Length(travel) > StickRange ? engine::Normalized(travel) : travel / StickRange);
}

void VirtualButton::ResetValues() {
    _IsPress = {};
    _FingerID.reset();
    _PosOffset = {0, 0};
    SetStickPosition({0, 0});
}

void VirtualButton::SetStickPosition(engine::Vec2 position) {
    _StickPosition = position;
    _Parts.stickKnob->SetLocalPosition(position * StickRange);
}

void VirtualButton::SetScale(float scale) {
    for (const auto& node : _Parts.scalingObjects) node->SetScale(scale);
}

void VirtualButton::SetLayout(const PadLayoutInfo& layout) {
    for (const VirtualButtonID id : AllIds<VirtualButtonID>) {
        Button(id).GetNode().SetLocalPosition(layout._Buttons[id]._Position).SetScale(layout._Buttons[id]._Scale);
    }
}

void VirtualButton::OnApplicationFocus(bool focus) {
    // The Up events may go to another application, which would leave controls stuck down.
    if (!focus) ResetValues();
}

std::optional<VirtualButton::DragPoint> VirtualButton::FindDragPoint() const {
    if (!IsDrag()) return std::nullopt;
    const engine::Input& input = engine::GetInput();
    if (!_UseTouch) {
        if (!input.GetMouseButton()) return std::nullopt;
        return DragPoint{input.GetMousePosition(), input.GetMouseButtonDown()};
    }
    for (const engine::Touch& touch : input.GetTouches()) {
        // An empty `_FingerID` equals no finger, so without a known finger there is no drag point.
        if (touch.fingerId == _FingerID && !touch.IsOver()) {
            return DragPoint{touch.position, touch.phase == engine::TouchPhase::Began};
        }
    }
    return std::nullopt;
}

void VirtualButton::StartDrag() {
    // A second finger on the stick does not take over the drag.
    if (_FingerID) return;
    if (_UseTouch) {
        const engine::Rect area = Button(VirtualButtonID::StickL).GetNode().GetRect();
        for (const engine::Touch& touch : engine::GetInput().GetTouches()) {
            // Only a finger that came down in this frame, inside the stick's area, can own the
            // drag.
            if (touch.phase != engine::TouchPhase::Began) continue;
            if (area.Contains(_Parts.stickBase->WorldToLocal(touch.position))) _FingerID = touch.fingerId;
        }
    }
    // In touch mode a press without such a finger is ignored; in mouse mode the press itself is
    // enough.
    _IsPress[VirtualButtonID::StickL] = _FingerID || !_UseTouch;
}

void VirtualButton::EndDragIfOver() {
    if (FindDragPoint()) return;
    _IsPress[VirtualButtonID::StickL] = false;
    _FingerID.reset();
    _PosOffset = {0, 0};
}

}  // namespace QX_Framework

/*
 * Slides a content node up and down inside a clipping viewport, where offset 0 shows the top.
 * Drag, wheel and fling all go through MoveBy, which keeps the offset in bounds and stops a fling
 * at either end. OnDrag builds up _Velocity, Animate spends it once no pointer drags, and LayOut
 * clamps again before it places the thumb.
 */
#include "engine/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float UnitsPerNotch = 120;
/// The share of its speed that a flung list has left after one second.
constexpr float Friction = 0.05F;
constexpr float RestingSpeed = 10;
/// How quickly the speed of a fling follows the finger's, per second.
constexpr float SpeedFollowing = 20;

Vec2 LocalVector(const Node& node, Vec2 pixels) {
    return node.GetWorldTransform().Inverse().Vector(pixels);
}

}  // namespace

void ScrollView::Awake() {
    AddHitArea(GetNode().SetClips(true));
    _Content = GetNode().AddChild("Content").StretchAcross(1, 0, 0);
}

void ScrollView::SetOffset(float offset) {
    _Velocity = 0;
    _Content->SetPosition({_Content->GetPosition().x, offset});
}

float ScrollView::GetMaxOffset() const {
    return std::max(_Content->GetSize().y - GetViewportHeight(), 0.0F);
}

float ScrollView::GetNormalizedPosition() const {
    // Content that fits counts as being at the top, which also avoids a division by zero. With a
    // maximum of 300, an offset of 75 gives 0.75.
    return GetMaxOffset() > 0 ? 1 - GetOffset() / GetMaxOffset() : 1;
}

void ScrollView::SetDraggable(bool draggable) {
    _Draggable = draggable;
    if (!draggable) _Velocity = 0;
}

void ScrollView::MoveBy(float distance) {
    const float wanted = GetOffset() + distance;
    const float offset = std::clamp(wanted, 0.0F, GetMaxOffset());
    if (offset != wanted) _Velocity = 0;
    _Content->SetPosition({_Content->GetPosition().x, offset});
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    const Vec2 way = LocalVector(GetNode(), event.position - event.pressPosition);
    // A mostly sideways drag is declined, and so is a second pointer during a drag.
    return CanMove() && !_DraggingPointer && std::abs(way.y) >= std::abs(way.x);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _DraggingPointer = event.pointerId;
    _Velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_Draggable) return;
    const float distance = LocalVector(GetNode(), event.delta).y;
    if (const float seconds = DeltaTime(); seconds > 0) {
        // At 60 frames a second each frame closes a third of the gap to the finger's speed. The
        // cap at 1 keeps a long frame from overshooting.
        _Velocity = std::lerp(_Velocity, distance / seconds, std::min(SpeedFollowing * seconds, 1.0F));
    }
    MoveBy(distance);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _DraggingPointer.reset();
    if (event.canceled) _Velocity = 0;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    _Velocity = 0;
    MoveBy(-event.wheel.y * UnitsPerNotch);
}

void ScrollView::Animate() {
    if (_DraggingPointer || std::abs(_Velocity) < RestingSpeed) return;
    // The power makes the slowdown independent of the frame rate: after half a second about 22% of
    // the speed is left.
    _Velocity *= std::pow(Friction, DeltaTime());
    MoveBy(_Velocity * DeltaTime());
}

void ScrollView::LayOut() {
    // Moving by nothing still clamps, which catches content that shrank or an offset set out of
    // bounds.
    MoveBy(0);
    if (!_Thumb || !_Thumb->SetActive(GetMaxOffset() > 0).IsActive()) return;
    const float height = _Content->GetSize().y;
    const float top = 1 - GetOffset() / height;
    // For content 500 high, a viewport of 200 and an offset of 75, the thumb spans 0.45 to 0.85 of
    // its parent.
    _Thumb->SetAnchors({0, top - GetViewportHeight() / height}, {1, top});
}

}  // namespace engine

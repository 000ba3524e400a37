/*
 * Turns held keys into a touch on the node's centre. FeedInput runs the finger's life: Land begins
 * the touch, later calls move it while a key is held, and letting go of them all ends it. A set
 * _FingerId means that the touch is still down.
 */
#include "engine/controls/key_finger.h"

#include <algorithm>

#include "engine/devices/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"

namespace engine {

KeyFinger::KeyFinger(const Steering& steering)
    : _Keys{steering.up, steering.down, steering.left, steering.right}, _Steering(steering) {}

bool KeyFinger::CanBeHit() const {
    // Whatever else lies over the centre wins the hit test and keeps the finger from landing.
    const Graphic* hit = HitTest(PointAt(Vec2(0)));
    return hit != nullptr && hit->GetNode().IsWithin(GetNode());
}

Vec2 KeyFinger::PointAt(Vec2 direction) const {
    return GetNode().LocalToWorld(GetNode().GetRect().Center() + direction * (_Steering ? _Steering->reach : 0));
}

Vec2 KeyFinger::Direction() const {
    if (!_Steering) return Vec2(0);
    const auto held = [](KeyCode key) { return GetInput().GetKey(key) ? 1.0F : 0.0F; };
    // Opposite keys cancel out. Up and right together give about (0.71, 0.71), so a diagonal
    // reaches no farther than a straight push.
    return Normalized({held(_Steering->right) - held(_Steering->left), held(_Steering->up) - held(_Steering->down)});
}

void KeyFinger::FeedInput() {
    Input& input = GetInput();
    const bool held = std::ranges::any_of(_Keys, [&](KeyCode key) { return input.GetKey(key); });
    const bool pressed = std::ranges::any_of(_Keys, [&](KeyCode key) { return input.GetKeyDown(key); });

    if (!_FingerId) {
        // A key held over from a menu presses no button; steering does carry over.
        if ((_Steering ? held : pressed) && CanBeHit()) Land();
    } else if (_FirstDirection) {
        // The first move comes one call after landing, even if the keys are up again by then, so a
        // short tap still steers.
        input.MoveTouch(*_FingerId, PointAt(held ? Direction() : *_FirstDirection));
        _FirstDirection.reset();
    } else if (held) {
        input.MoveTouch(*_FingerId, PointAt(Direction()));
    } else {
        input.EndTouch(*std::exchange(_FingerId, std::nullopt));
    }
}

void KeyFinger::Land() {
    const int finger = GetInput().NewFingerId();
    GetInput().BeginTouch(finger, PointAt(Vec2(0)));
    _FingerId = finger;
    _FirstDirection = _Steering ? std::optional(Direction()) : std::nullopt;

    // A hidden or destroyed control is not stepped, and could not lift its finger itself.
    RunEachFrame([self = Handle(*this), finger] {
        // Another id, or none, means that this finger was already lifted; a later landing has a
        // watch of its own.
        if (self && self->_FingerId != finger) return true;
        if (self && self->IsLive()) return false;
        GetInput().CancelTouch(finger);
        if (self) self->_FingerId.reset();
        return true;
    });
}

}  // namespace engine

/*
 * Works out where a dragged rectangle may lie, with y growing upwards. `Resolve` first clamps it
 * into the area, then tests that clamped rectangle against each obstacle and collects at most one
 * push per axis, applied after the loop. The set of blocked sides runs through all steps: it
 * steers later pushes, refuses a move blocked on all four sides, and tells whether the move was
 * free.
 */
#include "pausemenu/layout/overlap.h"

#include <cmath>

namespace QX_Application::overlap {
namespace {

using engine::Rect;
using engine::Vec2;

/// The sides on which the moving rectangle is blocked, as a set of bits.
enum OverlapResult { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8 };

constexpr int TopAndBottom = Top | Bottom;
constexpr int LeftAndRight = Left | Right;

int GetOverlapResultOutOfScreen(const Rect& rect, const Rect& area) {
    const int vertical = rect.max.y > area.max.y ? Top : rect.min.y < area.min.y ? Bottom : None;
    const int horizontal = rect.min.x < area.min.x ? Left : rect.max.x > area.max.x ? Right : None;
    return vertical | horizontal;
}

// The edge takes the limit's own value, so that rounding cannot leave it just outside.
Rect RoundRectInScreen(Rect rect, const Rect& area, int beyond) {
    const Vec2 size = rect.Size();
    if (beyond & Top) rect = {{rect.min.x, area.max.y - size.y}, {rect.max.x, area.max.y}};
    if (beyond & Bottom) rect = {{rect.min.x, area.min.y}, {rect.max.x, area.min.y + size.y}};
    if (beyond & Left) rect = {{area.min.x, rect.min.y}, {area.min.x + size.x, rect.max.y}};
    if (beyond & Right) rect = {{area.max.x - size.x, rect.min.y}, {area.max.x, rect.max.y}};
    return rect;
}

/// How far `rect` has entered an obstacle that it overlaps: taking either part off its position gets it out.
Vec2 GetOverlapOffset(const Rect& rect, const Rect& obstacle) {
    // The signs follow the side on which the centre lies. With `rect` spanning x 8 to 12 and the
    // obstacle 0 to 10, the x part is 8 - 10 = -2, and subtracting it moves `rect` to 10 to 14.
    const Vec2 apart = rect.Center() - obstacle.Center();
    return {apart.x >= 0 ? rect.min.x - obstacle.max.x : rect.max.x - obstacle.min.x,
            apart.y >= 0 ? rect.min.y - obstacle.max.y : rect.max.y - obstacle.min.y};
}

// A negative part means that the obstacle lies to the left or below; equal depths count as
// vertical.
OverlapResult GetOverlapResult(Vec2 offset) {
    if (std::abs(offset.x) < std::abs(offset.y)) return offset.x < 0 ? Left : Right;
    return offset.y < 0 ? Bottom : Top;
}

}  // namespace

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

std::optional<Move> Resolve(Rect rect, const Rect& area, std::span<const Rect> obstacles, bool mayPush) {
    int blocked = GetOverlapResultOutOfScreen(rect, area);
    rect = RoundRectInScreen(rect, area, blocked);

    Vec2 push{0};
    for (const Rect& obstacle : obstacles) {
        if (!Overlaps(rect, obstacle)) continue;
        if (!mayPush) return std::nullopt;

        const Vec2 offset = GetOverlapOffset(rect, obstacle);
        const OverlapResult side = GetOverlapResult(offset);
        const bool isVertical = (side & TopAndBottom) != 0;
        const int ownSides = isVertical ? TopAndBottom : LeftAndRight;
        const int otherSides = isVertical ? LeftAndRight : TopAndBottom;
        const int ownAxis = isVertical ? 1 : 0;
        // The nearer way out is usable unless the opposite side of that axis is already blocked:
        // an obstacle on the left cannot push right once `Right` is set.
        if ((blocked & ownSides & ~side) == 0) {
            push[ownAxis] = offset[ownAxis];
        } else if ((blocked & otherSides) != otherSides) {
            push[1 - ownAxis] = offset[1 - ownAxis];
        }
        blocked |= side;
        if (blocked == (TopAndBottom | LeftAndRight)) return std::nullopt;
    }

    rect = {rect.min - push, rect.max - push};
    // Refuses a push that leads out of the area, and also a rectangle too large for it, which
    // clamping cannot bring inside.
    if (!area.Contains(rect)) return std::nullopt;
    return Move{rect.Center(), blocked == None};
}

}  // namespace QX_Application::overlap

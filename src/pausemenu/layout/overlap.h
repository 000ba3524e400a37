#pragma once

#include <optional>
#include <span>

#include "engine/base/geometry.h"

/// How the pad layout editor keeps a rectangle inside an area and off the other rectangles.
namespace QX_Application::overlap {

/// Rectangles that only touch do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b);

struct Move {
    engine::Vec2 center;
    /// Neither the area's edge nor an obstacle was in the way.
    bool isFree;
};

/// Where `rect` comes to lie once it is inside `area` and pushed off the obstacles; empty when the move is refused.
///
/// An obstacle pushes along the axis on which it is less deeply entered, or along the other when that way out is
/// blocked. Of two pushes on one axis the later holds. Without `mayPush` any obstacle in the way refuses the move.
std::optional<Move> Resolve(engine::Rect rect, const engine::Rect& area, std::span<const engine::Rect> obstacles,
                            bool mayPush);

}  // namespace QX_Application::overlap

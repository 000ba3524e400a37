#pragma once

#include "engine/base/geometry.h"
#include "host/render/box.h"

namespace host {

/// How the window shows the application's picture: turned counter-clockwise by a number of quarter turns, and
/// stretched to the window. It undoes the turn of a screen that the player holds another way up.
class QuarterTurn {
public:
    constexpr QuarterTurn() = default;
    /// Counter-clockwise; rounded to the nearest quarter.
    static QuarterTurn Of(float degrees);

    /// Whether a picture turned so is as wide as it was high.
    constexpr bool SwapsSides() const { return _Count % 2 != 0; }
    constexpr QuarterTurn Inverse() const { return QuarterTurn((4 - _Count) % 4); }

    /// The shape of a picture of this size once it is turned.
    constexpr engine::IVec2 Apply(engine::IVec2 size) const {
        return SwapsSides() ? engine::IVec2(size.y, size.x) : size;
    }
    /// Where a point of the picture lands: both run from (0, 0) at the lower left to (1, 1) at the upper right.
    engine::Vec2 ApplyToUnit(engine::Vec2 point) const;
    /// Where the pixels of a picture of size `from` land in one of size `to`.
    engine::Vec2 Apply(engine::Vec2 point, engine::Vec2 from, engine::Vec2 to) const;
    Box Apply(const Box& box, engine::Vec2 from, engine::Vec2 to) const;

    constexpr bool operator==(const QuarterTurn&) const = default;

private:
    constexpr explicit QuarterTurn(int count) : _Count(count) {}

    int _Count = 0;
};

}  // namespace host

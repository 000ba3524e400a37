#pragma once

#include <algorithm>

#include "engine/base/geometry.h"

namespace host {

/// A rectangle of whole pixels, from `min` up to but not including `max`.
struct Box {
    engine::IVec2 min{0};
    engine::IVec2 max{0};

    engine::IVec2 Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    int Area() const { return IsEmpty() ? 0 : Size().x * Size().y; }
    Box Intersection(const Box& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    /// The smallest box around both.
    Box Union(const Box& other) const {
        if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    bool operator==(const Box&) const = default;
};

}  // namespace host

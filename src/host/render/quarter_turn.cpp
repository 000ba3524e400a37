/*
 * Turns points by way of the unit square, so the two sizes may differ in shape.
 */
#include "host/render/quarter_turn.h"

#include <cmath>

#include <glm/common.hpp>

namespace host {

using engine::Vec2;

QuarterTurn QuarterTurn::Of(float degrees) {
    const long quarters = std::lround(degrees / 90);
    // The remainder keeps its sign: -90 degrees gives -1, and adding 4 makes it 3.
    return QuarterTurn(static_cast<int>((quarters % 4 + 4) % 4));
}

// One turn takes the lower right (1, 0) to the upper right (1, 1).
Vec2 QuarterTurn::ApplyToUnit(Vec2 point) const {
    switch (_Count) {
    case 1:
        return {1 - point.y, point.x};
    case 2:
        return {1 - point.x, 1 - point.y};
    case 3:
        return {point.y, 1 - point.x};
    default:
        return point;
    }
}

Vec2 QuarterTurn::Apply(Vec2 point, Vec2 from, Vec2 to) const {
    return ApplyToUnit(point / from) * to;
}

Box QuarterTurn::Apply(const Box& box, Vec2 from, Vec2 to) const {
    const Vec2 a = Apply(Vec2(box.min), from, to);
    const Vec2 b = Apply(Vec2(box.max), from, to);
    const auto round = [](Vec2 point) { return engine::IVec2(std::lround(point.x), std::lround(point.y)); };
    // Turning can swap which corner is lower.
    return {round(glm::min(a, b)), round(glm::max(a, b))};
}

}  // namespace host

#pragma once

#include <algorithm>

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_int2.hpp>

namespace engine {

/// A point or size. The origin is at the lower left and y grows upward, in pixels and in layout units alike.
using Vec2 = glm::vec2;
using IVec2 = glm::ivec2;

float Length(Vec2 vector);
/// The vector with length 1; a zero vector stays zero.
Vec2 Normalized(Vec2 vector);
/// Turns counter-clockwise; exact for multiples of 90 degrees.
Vec2 Rotated(Vec2 vector, float degrees);

/// Distances inward from the four sides of a rectangle.
struct Edges {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }
    bool operator==(const Edges&) const = default;
};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
    Rect Inset(const Edges& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Vector(point); }
    /// The upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; it gives the map of every point to the origin.
    Transform Inverse() const;
    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Transform&) const = default;
};

}  // namespace engine

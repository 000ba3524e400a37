/*
 * Provides the vector and transform arithmetic for layout in the plane. Transforms are built from
 * a rotated x axis, and the other operations work on the two axes and the origin alone.
 */
#include "engine/base/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

float Length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

Vec2 Normalized(Vec2 vector) {
    const float length = Length(vector);
    return length > 0 ? vector / length : Vec2(0);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    if (degrees == 0) return vector;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    Vec2 unit(std::cos(radians), std::sin(radians));
    // Sine and cosine of quarter turns come out slightly off 0 in floating point; rounding makes
    // them exactly 0, 1 or -1.
    if (std::fmod(degrees, 90.0F) == 0) unit = {std::round(unit.x), std::round(unit.y)};
    return {vector.x * unit.x - vector.y * unit.y, vector.x * unit.y + vector.y * unit.x};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = Rotated({1, 0}, degrees);
    // The y axis is the x axis turned a further 90 degrees, so one rotation serves both.
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5F;
    // The absolute values add up the farthest reach of any corner: a square of side 2 turned by 45
    // degrees reaches 0.707 + 0.707 = 1.414 each way.
    const Vec2 reach(std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y));
    const Vec2 center = Point(rect.Center());
    return {center - reach, center + reach};
}

Transform Transform::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, Vec2(0)};
    // Chosen so that the inverse takes the old origin back to zero; it needs the inverted axes
    // first.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace engine

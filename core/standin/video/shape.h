#pragma once

#include "standin/video/canvas.h"

/// Everything on and beside the road is a list of flat pieces, so it stays crisp at any size and angle. A shape's
/// origin is on the ground, y points up, and one unit is one pixel at the distance of the player's bike.
namespace standin {

/// In place of a colour: that of the placement, or a darker or lighter tone of it.
constexpr Color Tint = 1;
constexpr Color TintDark = 2;
constexpr Color TintLight = 3;

struct Piece {
    Color color;
    std::array<Point, 4> corners;  // of an oval: the centre, then the radii
    bool oval = false;
    bool mirrored = false;
    bool lit = false;
    int opacity = Opaque;

    /// Also drawn on the other side.
    constexpr Piece Pair() const { return {color, corners, oval, true, lit, opacity}; }
    /// Shines through the haze.
    constexpr Piece Lit(int strength = Opaque) const { return {color, corners, oval, mirrored, true, strength}; }
};
using Shape = std::span<const Piece>;

constexpr Piece Quad(Color color, Point a, Point b, Point c, Point d) {
    return {color, {a, b, c, d}};
}

constexpr Piece Triangle(Color color, Point a, Point b, Point c) {
    return Quad(color, a, b, c, c);
}

constexpr Piece Box(Color color, float left, float bottom, float right, float top) {
    return Quad(color, {left, bottom}, {right, bottom}, {right, top}, {left, top});
}

/// Centred, with one half-width at the bottom and another at the top.
constexpr Piece Taper(Color color, float bottom, float bottomHalf, float top, float topHalf) {
    return Quad(color, {-bottomHalf, bottom}, {bottomHalf, bottom}, {topHalf, top}, {-topHalf, top});
}

constexpr Piece Oval(Color color, Point centre, float radiusX, float radiusY) {
    return {color, {centre, {radiusX, radiusY}}, true};
}

struct Placement {
    Point at;
    float scale = 1;
    float stretch = 1;  // of the width; -1 flips the shape
    float angle = 0;    // radians, clockwise
    Color tint = White;
    Color haze = Night;
    int hazeShare = 0;
};

void Draw(Canvas canvas, Shape shape, const Placement& placement);

}  // namespace standin

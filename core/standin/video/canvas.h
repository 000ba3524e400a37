#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "morvane.h"
#include "standin/video/color.h"

namespace standin {

constexpr int Width = MORVANE_DISPLAY_WIDTH;
constexpr int Height = MORVANE_DISPLAY_HEIGHT;
constexpr int Middle = Width / 2;

using Pixels = std::array<Color, Width * Height>;

struct Point {
    float x = 0;
    float y = 0;
};

struct Paint {
    constexpr Paint(Color color, int opacity = Opaque) : color(color), opacity(opacity) {}
    Color color;
    int opacity;
};

/// The first pixel whose centre lies past `position`, kept within reach of the frame.
inline int ToPixel(float position) {
    constexpr int Margin = 1024;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the margin makes the sum positive
    return static_cast<int>(std::clamp<float>(position, -Margin, Margin) + Margin + 0.5f) - Margin;
}

/// A band of whole rows of the frame, with its origin at the top left. All drawing is clipped to it and has hard edges.
class Canvas {
public:
    explicit Canvas(std::span<Color> pixels) : _Pixels(pixels), _Rows(static_cast<int>(pixels.size()) / Width) {}

    int Rows() const { return _Rows; }
    Canvas Band(int top, int rows) const { return Canvas(_Pixels.subspan(top * Width, rows * Width)); }
    /// The same canvas without the rows from `bottom` on.
    Canvas Above(int bottom) const { return Band(0, std::clamp(bottom, 0, _Rows)); }

    /// From `left` up to, but without, `right`.
    void Row(int y, int left, int right, Paint paint) const;
    void Box(int x, int y, int width, int height, Paint paint) const;
    /// A box that leans to the right like the plates of the menus; `x` is its lower left corner.
    void Plate(int x, int y, int width, int height, Paint paint) const;
    /// Convex, with the corners in order.
    void Quad(const std::array<Point, 4>& corners, Paint paint) const;
    void Oval(Point centre, float radiusX, float radiusY, Paint paint) const;

private:
    std::span<Color> _Pixels;
    int _Rows;
};

inline void Canvas::Row(int y, int left, int right, Paint paint) const {
    left = std::max(left, 0);
    right = std::min(right, Width);
    if (y < 0 || y >= _Rows || left >= right) return;
    const auto run = _Pixels.subspan(y * Width + left, right - left);
    if (paint.opacity == Opaque) {
        std::ranges::fill(run, paint.color);
    } else {
        for (Color& pixel : run) pixel = Mix(pixel, paint.color, paint.opacity);
    }
}

}  // namespace standin

/*
 * Fills shapes as horizontal runs, one for each row, and hands these to Row. Quad and Oval take
 * their edges at the middle of a row, y + 0.5.
 */
#include "standin/video/canvas.h"

#include <cmath>

namespace standin {

void Canvas::Box(int x, int y, int width, int height, Paint paint) const {
    for (int row = std::max(y, 0); row < std::min(y + height, _Rows); ++row) Row(row, x, x + width, paint);
}

void Canvas::Plate(int x, int y, int width, int height, Paint paint) const {
    for (int row = 0; row < height; ++row) {
        // One pixel to the right for every three rows up: with a height of 7 the top row starts 2
        // further right.
        const int left = x + (height - 1 - row) / 3;
        Row(y + row, left, left + width, paint);
    }
}

// Keeps one run a row, so the corners have to go round a convex shape; a dent would be filled in.
void Canvas::Quad(const std::array<Point, 4>& corners, Paint paint) const {
    const auto [highest, lowest] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const int top = std::max(ToPixel(highest), 0);
    const int bottom = std::min(ToPixel(lowest), _Rows);
    if (top >= bottom) return;

    std::array<std::pair<float, float>, Height> runs;
    // An empty run, turned inside out, so that the first edge replaces both ends.
    std::fill(runs.begin() + top, runs.begin() + bottom, std::pair<float, float>(Width, 0));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Point from = corners[i];
        Point to = corners[(i + 1) % corners.size()];
        if (from.y > to.y) std::swap(from, to);
        const int first = std::max(ToPixel(from.y), top);
        const int last = std::min(ToPixel(to.y), bottom);
        // Also skips level edges, whose slope would divide by zero.
        if (first >= last) continue;
        const float slope = (to.x - from.x) / (to.y - from.y);
        for (int y = first; y < last; ++y) {
            const float x = from.x + slope * (y + 0.5f - from.y);
            runs[y] = {std::min(runs[y].first, x), std::max(runs[y].second, x)};
        }
    }
    for (int y = top; y < bottom; ++y) Row(y, ToPixel(runs[y].first), ToPixel(runs[y].second), paint);
}

void Canvas::Oval(Point centre, float radiusX, float radiusY, Paint paint) const {
    const int bottom = std::min(ToPixel(centre.y + radiusY), _Rows);
    for (int y = std::max(ToPixel(centre.y - radiusY), 0); y < bottom; ++y) {
        const float height = (y + 0.5f - centre.y) / radiusY;
        // The middle of the first or last row can lie just outside the oval, where the root would
        // be of a negative number.
        const float half = radiusX * std::sqrt(std::max(1 - height * height, 0.0f));
        Row(y, ToPixel(centre.x - half), ToPixel(centre.x + half), paint);
    }
}

}  // namespace standin

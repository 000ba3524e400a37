#include "standin/video/shape.h"

#include <cmath>

namespace standin {
namespace {

Color ColorOf(const Piece& piece, const Placement& placement) {
    Color color = piece.color;
    if (color == Tint) color = placement.tint;
    if (color == TintDark) color = Mix(placement.tint, Night, 120);
    if (color == TintLight) color = Mix(placement.tint, White, 150);
    return Mix(color, placement.haze, piece.lit ? placement.hazeShare / 3 : placement.hazeShare);
}

}  // namespace

void Draw(Canvas canvas, Shape shape, const Placement& placement) {
    const float sine = std::sin(placement.angle) * placement.scale;
    const float cosine = std::cos(placement.angle) * placement.scale;
    const auto draw = [&](const Piece& piece, float stretch, Paint paint) {
        std::array<Point, 4> corners;
        std::ranges::transform(piece.corners, corners.begin(), [&](Point point) {
            const float x = point.x * stretch;
            return Point{placement.at.x + x * cosine + point.y * sine, placement.at.y + x * sine - point.y * cosine};
        });
        if (!piece.oval) return canvas.Quad(corners, paint);
        const Point radii = piece.corners[1];
        canvas.Oval(corners[0], radii.x * placement.scale * std::abs(stretch), radii.y * placement.scale, paint);
    };
    for (const Piece& piece : shape) {
        const Paint paint(ColorOf(piece, placement), piece.opacity);
        draw(piece, placement.stretch, paint);
        if (piece.mirrored) draw(piece, -placement.stretch, paint);
    }
}

}  // namespace standin

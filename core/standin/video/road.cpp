/*
 * Projects the road ahead of a rider onto the canvas and paints it row by row. The constructor
 * walks from the nearest segment edge to the farthest and stores each edge's place, scale and clip
 * row. DrawSurface fills the rows between neighbouring edges, and Locate uses the same edges to
 * place things, so objects and road stay together through bends and hills.
 */
#include "standin/video/road.h"

#include <cmath>

namespace standin {
namespace {

constexpr int CameraBehind = 2600;
constexpr int CameraHeight = 620;
constexpr int NearestDepth = 700;
constexpr float BikeScale = 0.17f;  // pixels to a unit of road at the player's bike
// In a bend of strength HardBend, each whole segment shifts the road 3.6 units further sideways
// than the one before.
constexpr float BendPerSegment = 3.6f / HardBend / SegmentLength;
constexpr Color Asphalt = Rgb(0x272D58);

}  // namespace

// The initialisers read earlier members, `_Haze` from `_Palette` and `_Horizon` from `_Zoom`, so
// the order of declaration in the class matters.
Road::Road(Canvas canvas, const Rider& rider)
    : _Canvas(canvas),
      _Palette(PaletteAt(rider.z)),
      _Haze(Mix(_Palette.land, _Palette.horizon, 46)),
      _Zoom(canvas.Rows() == Height ? 1 : 0.56f),
      _Horizon(canvas.Rows() - ToPixel(118 * _Zoom)),
      _FirstSegment((rider.z - CameraBehind + NearestDepth) / SegmentLength + 1) {
    const float eye = HeightAt(rider.z) + CameraHeight;
    // The camera follows only 0.85 of the rider's offset. At x = 1000 the road shifts by -850, and
    // the bike appears 150 units off the middle.
    float x = rider.x * -0.85f;
    float slope = 0;
    int clip = canvas.Rows();
    for (int i = 0; i <= SightSegments; ++i) {
        const int z = (_FirstSegment + i) * SegmentLength;
        // The road bends away from the bike, not from the camera, so the bike keeps its place in a bend.
        const float run = std::clamp(z - rider.z, 0, SegmentLength);
        const float turn = BendAt(z) * BendPerSegment * run / SegmentLength;
        // Half the turn is the average change of direction over the run. Edges up to the bike have
        // a run of zero and stay straight.
        x += (slope + turn / 2) * run;
        slope += turn;

        // Falls with the distance from the camera: 0.17 at the bike in a full view and half that
        // 2600 units further on. The first edge lies more than NearestDepth ahead of the camera,
        // so the divisor stays positive.
        const float scale = BikeScale * _Zoom * CameraBehind / (z - rider.z + CameraBehind);
        _Edges[i] = {Middle + x * scale, _Horizon + (eye - HeightAt(z)) * scale, scale, clip};
        // Lowered only after the edge is stored, so an edge's clip tells what the road before it
        // covers, not the edge itself.
        clip = std::min(clip, ToPixel(_Edges[i].y));
    }
}

int Road::HazeShare(int index) {
    // Reaches its limit at about three quarters of the sight and stays below Opaque, so distant
    // road never fades out completely.
    return std::min(index * 300 / SightSegments, 230);
}

void Road::DrawSurface() const {
    // Must come before the segments, because the farthest ones paint over part of this strip.
    _Canvas.Box(0, _Horizon, Width, _Edges.back().clip - _Horizon,
                Mix(_Palette.ground, _Haze, HazeShare(SightSegments)));
    for (int i = 0; i < SightSegments; ++i) DrawSegment(i);
}

void Road::DrawSegment(int index) const {
    const Edge& near = _Edges[index];
    const Edge& far = _Edges[index + 1];
    const int top = std::max(ToPixel(far.y), 0);
    // The segment is hidden by nearer road or covers no row's centre.
    if (top >= far.clip) return;

    const int segment = _FirstSegment + index;
    const bool light = segment / 3 % 2 == 0;
    const bool line = segment % StageSegments < 2 || segment == StartZ / SegmentLength + 1;
    const int haze = HazeShare(index);
    const Color ground = Mix(Mix(_Palette.ground, Black, light ? 0 : 56), _Haze, haze);
    const Color asphalt = Mix(Mix(Asphalt, Black, light ? 0 : 20), _Haze, haze);
    const Color kerb = Mix(light ? White : _Palette.accent, _Haze, haze * 2 / 3);
    const Color glow = Mix(ground, _Palette.accent, 36);
    const Color grid = Mix(ground, _Palette.accent, (Opaque - haze) / 5);
    const Color paint = Mix(White, asphalt, haze);

    for (int y = top; y < far.clip; ++y) {
        // Taken at the centre of the row, which lies between the two edges, so the divisor is not
        // zero and the share stays from 0 to 1.
        const float share = (y + 0.5f - near.y) / (far.y - near.y);
        const float middle = near.x + (far.x - near.x) * share;
        const float scale = near.scale + (far.scale - near.scale) * share;
        const auto strip = [&](int x, int half, Color color) {
            _Canvas.Row(y, ToPixel(middle + (x - half) * scale), ToPixel(middle + (x + half) * scale), color);
        };
        // From here on each strip covers the ones before; the asphalt trims the inner 10 units of
        // the kerb.
        _Canvas.Row(y, 0, Width, ground);
        for (int x = 1900; x < 9000; x += 900) {
            for (const int side : {-x, x}) strip(side, 22, grid);
        }
        for (const int side : {-1, 1}) {
            strip(side * (RoadHalfWidth + 130), 50, glow);
            strip(side * (RoadHalfWidth + 40), 50, kerb);
        }
        strip(0, RoadHalfWidth, asphalt);
        if (line) {
            // Squares 200 wide at every 400 units, moved by 200 on odd segments, make a chequered
            // line.
            for (int x = -900 + segment % 2 * 200; x < RoadHalfWidth; x += 400) strip(x, 100, paint);
        } else if (segment % 6 < 2) {
            for (const int side : {-1, 1}) strip(side * LaneWidth / 2, 14, paint);
        }
    }
}

std::optional<Road::Spot> Road::Locate(int z, int x) const {
    const int index = z / SegmentLength - _FirstSegment;
    if (index < 0 || index >= SightSegments) return std::nullopt;
    const Edge& near = _Edges[index];
    const Edge& far = _Edges[index + 1];
    // With scales of 0.2 near and 0.1 far, halfway along the road is 0.1 / 0.15, two thirds of the
    // way on the screen.
    const float along = static_cast<float>(z % SegmentLength) / SegmentLength;
    // Even steps along the road are uneven on the screen.
    const float share = along * near.scale / std::lerp(far.scale, near.scale, along);
    const float scale = std::lerp(near.scale, far.scale, share);
    const Point at{std::lerp(near.x, far.x, share) + x * scale, std::lerp(near.y, far.y, share)};
    // Lower on the screen than the top of nearer road means hidden ground, so only what rises over
    // that crest may show. One pixel is allowed for rounding.
    const bool behindCrest = at.y > near.clip + 1;
    return Spot{behindCrest ? _Canvas.Above(near.clip) : _Canvas,
                {.at = at, .scale = scale / BikeScale, .haze = _Haze, .hazeShare = HazeShare(index)}};
}

}  // namespace standin

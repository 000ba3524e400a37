#include "standin/video/world.h"

#include <cmath>
#include <functional>

#include "standin/game/riding.h"
#include "standin/video/backdrop.h"
#include "standin/video/road.h"
#include "standin/video/road_shapes.h"
#include "standin/video/roadside_shapes.h"

namespace standin {
namespace {

constexpr int RoadsideX = 1500;
constexpr int SeenBehind = 700;  // nearer to the camera, a vehicle would hide the player's own
constexpr float FullLeanAngle = 0.5f;
constexpr std::array Liveries{Pink, Rgb(0xB070FF), Rgb(0xFF8040), Rgb(0x4C7CFF), Rgb(0xFF4FD8)};

void DrawRoadside(const Road& road, int segment) {
    const int z = segment * SegmentLength;
    const Scenery& scenery = SceneryOf(StageAt(z));
    const auto stand = [&](Shape shape, int x) {
        auto spot = road.Locate(z, x);
        if (!spot) return;
        spot->placement.stretch = x < 0 ? -1 : 1;
        spot->placement.tint = scenery.palette.accent;
        Draw(spot->canvas, shape, spot->placement);
    };
    if (segment % StageSegments == 0) {
        stand(shapes::Gate, 0);
    } else if (segment % 12 == 0) {
        for (const int side : {-1, 1})
            stand(scenery.roadside, side * (RoadsideX + Hash(segment + side) % scenery.scatter));
    } else if (segment % 12 == 6) {
        const int bend = BendAt(z + SectionLength / 3);
        if (std::abs(bend) > HardBend * 3 / 4) stand(shapes::BendSign, bend > 0 ? -RoadsideX : RoadsideX);
    }
}

void DrawItem(const Road& road, int segment, int frame) {
    const Item item = ItemAt(segment);
    if (item.kind == ItemKind::None) return;
    auto spot = road.Locate(segment * SegmentLength, item.x);
    if (!spot) return;
    if (item.kind == ItemKind::Gem) spot->placement.stretch = 0.8f + Wave(frame * 6 + segment * 8) / 1000.0f;
    constexpr std::array<Shape, 4> ByKind{Shape{}, shapes::Gem, shapes::Cell, shapes::Barrier};
    Draw(spot->canvas, At(ByKind, item.kind), spot->placement);
}

/// Draws the shadow, and leaves the placement leaning for the bike and whatever goes with it.
void LeanOver(Road::Spot& spot, int lean) {
    Draw(spot.canvas, shapes::Shadow, spot.placement);
    spot.placement.angle = FullLeanAngle * lean / FullLean;
}

void DrawRival(const Road& road, const Rival& rival) {
    auto spot = road.Locate(rival.z, rival.x);
    if (!spot) return;
    spot->placement.tint = Liveries[rival.livery % Liveries.size()];
    if (rival.vehicle == Vehicle::Truck) return Draw(spot->canvas, shapes::Truck, spot->placement);
    LeanOver(*spot, rival.lean);
    Draw(spot->canvas, shapes::Bike, spot->placement);
}

/// Specks that fly from `from` to all sides, up to `reach` units.
void DrawSparks(const Road::Spot& spot, float height, float reach, Color color, int frame) {
    const Placement& from = spot.placement;
    for (int speck = 0; speck < 14; ++speck) {
        const int age = (frame + speck * 5) % 12;
        const int direction = Hash(speck + (frame + speck * 5) / 12 * 16) % 160 - 16;
        const float distance = reach * from.scale * (age + 3) / 15 / 256;
        const int size = age < 7 && from.scale > 0.7f ? 2 : 1;
        spot.canvas.Box(ToPixel(from.at.x + Wave(direction + 64) * distance),
                        ToPixel(from.at.y - height * from.scale - Wave(direction) * distance * 0.6f), size, size,
                        age < 4 ? White : color);
    }
}

void DrawRider(const Road& road, const State& state, int player) {
    const Rider& rider = state.riders[player];
    auto spot = road.Locate(rider.z, rider.x);
    if (!spot) return;
    Placement& placement = spot->placement;
    const bool rough = IsOffRoad(rider) && rider.speed > 0;
    const bool flashing = rider.shieldFrames > 0 && state.frame / 4 % 2 == 0;
    placement.tint = flashing ? White : PlayerColor(player);
    if (rough) placement.at.y -= Hash(state.frame / 2) % 3;

    LeanOver(*spot, rider.lean + Wave(rider.crashFrames * 14) * rider.crashFrames / 200);
    Draw(spot->canvas, shapes::Bike, placement);
    if (rider.Holds(MORVANE_P1_BUTTONB)) Draw(spot->canvas, shapes::BrakeLight, placement);
    if (rider.boostFrames > 0) {
        placement.stretch = state.frame / 2 % 2 == 0 ? 1 : 1.15f;
        Draw(spot->canvas, shapes::TurboFlames, placement);
    }
    if (rough) DrawSparks(*spot, 0, 30, Grey, state.frame);
    if (rider.crashFrames > 0) DrawSparks(*spot, 4, 70, Gold, state.frame);
    if (std::abs(rider.lean) == FullLean && rider.speed > TopSpeed * 3 / 4) DrawSparks(*spot, 0, 20, Gold, state.frame);
    if (rider.gemFrames > 0) DrawSparks(*spot, 40, 50, Gold, state.frame);
}

void DrawSpeedLines(Canvas canvas, int horizon, int frame) {
    for (int line = 0; line < 14; ++line) {
        const int age = (frame + line * 3) % 8;
        const int direction = Hash(line + (frame + line * 3) / 8 * 16) % 256;
        const auto along = [&](float share, float drop) {
            return Point{Middle + Wave(direction + 64) * share, horizon + Wave(direction) * share * 0.6f + drop};
        };
        const float start = 0.3f + age * 0.05f;
        canvas.Quad({along(start, 0), along(start, 0), along(start + 0.22f, -1), along(start + 0.22f, 1)},
                    {White, 110});
    }
}

/// A vehicle to draw: a rival, or else a player.
struct Mover {
    int z;
    const Rival* rival;
    int player;
};

}  // namespace

void DrawWorld(Canvas canvas, const State& state, int player) {
    const Rider& viewer = state.riders[player];
    const Road road(canvas, viewer);
    DrawBackdrop(canvas.Above(road.Horizon()), viewer.z, road.Zoom(), state.frame);
    road.DrawSurface();

    std::array<Mover, std::tuple_size_v<decltype(state.rivals)> + PlayerCount> movers;
    auto end = movers.begin();
    for (const Rival& rival : state.rivals) {
        if (rival.vehicle != Vehicle::None) *end++ = {rival.z, &rival, 0};
    }
    for (int i = 0; i < PlayerCount; ++i) {
        if (state.riders[i].IsSeated()) *end++ = {state.riders[i].z, nullptr, i};
    }
    std::ranges::sort(movers.begin(), end, std::greater{}, &Mover::z);

    auto mover = movers.begin();
    for (int segment = road.FirstSegment() + SightSegments - 1; segment >= road.FirstSegment(); --segment) {
        const int z = segment * SegmentLength;
        for (; mover != end && mover->z >= std::max(z, viewer.z - SeenBehind); ++mover) {
            mover->rival ? DrawRival(road, *mover->rival) : DrawRider(road, state, mover->player);
        }
        DrawRoadside(road, segment);
        if (z > viewer.z) DrawItem(road, segment, state.frame);
    }
    if (viewer.boostFrames > 0) DrawSpeedLines(canvas, road.Horizon(), state.frame);
}

}  // namespace standin

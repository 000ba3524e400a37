/*
 * Steers a bike without a player by scoring five lines across the road and holding the buttons
 * that lead to the cheapest. It keeps nothing between frames: the choice is made afresh from the
 * state, and the result is a button mask like a player's.
 */
#include "standin/game/autopilot.h"

#include <cstdlib>

#include "standin/game/course.h"
#include "standin/game/riding.h"
#include "standin/game/traffic.h"

namespace standin {
namespace {

constexpr int Foresight = 7000;
constexpr int Margin = 130;

/// How little the pilot likes the line `x`.
int Cost(const State& state, const Rider& rider, int x) {
    int cost = std::abs(x - rider.x) + std::abs(x) / 2;
    for (const Rival& rival : state.rivals) {
        const int ahead = rival.z - rider.z;
        const bool inTheWay = ahead > 0 && ahead < Foresight && std::abs(rival.x - x) < Reach(rival) + Margin;
        // A nearer rival costs more: 13000 at a distance of 1000, 8000 at 6000. Either outweighs
        // the cost of changing lanes.
        if (rival.vehicle != Vehicle::None && inTheWay) cost += 2 * Foresight - ahead;
    }
    // Items are met on entering a segment, so the current one no longer matters.
    const int first = rider.z / SegmentLength + 1;
    for (int segment = first; segment < first + 2 * Foresight / SegmentLength; ++segment) {
        const Item item = ItemAt(segment);
        const int gap = std::abs(item.x - x);
        if (item.kind == ItemKind::Barrier) {
            if (gap < BarrierHalfWidth + BikeHalfWidth + Margin) cost += 3 * Foresight;
        } else if (item.kind != ItemKind::None && gap < Margin) {
            cost -= 500;
        }
    }
    return cost;
}

}  // namespace

int Autopilot(const State& state, const Rider& rider) {
    constexpr std::array Lines{-LaneWidth, -LaneWidth / 2, 0, LaneWidth / 2, LaneWidth};
    std::array<int, Lines.size()> costs{};
    std::ranges::transform(Lines, costs.begin(), [&](int x) { return Cost(state, rider, x); });
    const int line = Lines[std::ranges::min_element(costs) - costs.begin()];

    const int bend = BendAt(rider.z + Foresight);
    const int error = line - rider.x - 4 * rider.lean + bend / 2;
    int controls =
        std::abs(rider.x) > RoadHalfWidth - Margin && rider.speed > TopSpeed * 3 / 4 ? 0 : +MORVANE_P1_BUTTONA;
    if (error > 60) controls |= MORVANE_P1_RIGHT;
    if (error < -60) controls |= MORVANE_P1_LEFT;
    if (std::abs(bend) < HardBend / 2 && (rider.boostFrames > 0 || rider.turbo > FullTurbo / 2)) {
        controls |= MORVANE_P1_BUTTONC;
    }
    return controls;
}

}  // namespace standin

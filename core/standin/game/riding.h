#pragma once

#include "standin/game/state.h"

namespace standin {

constexpr int BikeHalfWidth = 75;
constexpr int BarrierHalfWidth = 250;

/// Puts a fresh bike on the road, standing.
void Mount(Rider& rider, int z, int x, int clock);
/// One frame of a bike under its `controls`: speed, steering, and whatever lies on the road it covers.
void Ride(State& state, Rider& rider);
bool IsOffRoad(const Rider& rider);

}  // namespace standin

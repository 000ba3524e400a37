#pragma once

#include "standin/game/state.h"

namespace standin {

/// Clears the road and lines up the rivals who start just ahead of `z`.
void FormGrid(State& state, int z);
/// One frame of the rivals, after the riders have moved: they come, steer, are passed or hit, and go.
void StepTraffic(State& state);
/// The sideways distance under which a bike touches this rival.
int Reach(const Rival& rival);

}  // namespace standin

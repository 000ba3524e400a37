#pragma once

#include "standin/game/state.h"

namespace standin {

/// The controls that the rider of the demonstration holds in this frame.
int Autopilot(const State& state, const Rider& rider);

}  // namespace standin

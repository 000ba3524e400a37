#pragma once

#include "standin/game/state.h"

/// The order of the screens, credits, and who sits at the game.
namespace standin {

constexpr int CountdownFrames = 3 * Second;
constexpr int ContinueFrames = 10 * Second;

/// Runs one frame with the state's `buttons`.
void Step(State& state);
MORVANE_STATUS StatusOf(const State& state);

}  // namespace standin

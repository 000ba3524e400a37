#pragma once

#include "standin/game/state.h"
#include "standin/video/canvas.h"

namespace standin {

/// Fills `canvas`, the whole frame or half of it, with the view from behind a player's bike.
void DrawWorld(Canvas canvas, const State& state, int player);

}  // namespace standin

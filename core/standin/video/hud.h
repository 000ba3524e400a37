#pragma once

#include "standin/game/state.h"
#include "standin/video/canvas.h"

namespace standin {

/// A player's score, clock, gauges and messages, over that player's view.
void DrawHud(Canvas canvas, const State& state, int player);
/// What a player must do to start, blinking.
void DrawStartPrompt(Canvas canvas, const State& state, int y);
void DrawCredits(Canvas canvas, const State& state, int y);

}  // namespace standin

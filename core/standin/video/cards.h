#pragma once

#include "standin/game/state.h"
#include "standin/video/canvas.h"

/// The panels that lie over the road before and after a race.
namespace standin {

void DrawStory(Canvas canvas, const State& state);
void DrawHowTo(Canvas canvas, const State& state);
void DrawResult(Canvas canvas, const State& state);
void DrawRanking(Canvas canvas, const State& state);

}  // namespace standin

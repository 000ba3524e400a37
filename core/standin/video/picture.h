#pragma once

#include "standin/game/state.h"
#include "standin/video/canvas.h"

namespace standin {

/// Paints every pixel from the state alone.
void DrawPicture(const State& state, Pixels& pixels);

}  // namespace standin

#pragma once

#include "standin/video/canvas.h"

namespace standin {

/// Fills `canvas`, whose last row lies on the horizon, with what is seen from the distance `z` along the road.
void DrawBackdrop(Canvas canvas, int z, float zoom, int frame);

}  // namespace standin

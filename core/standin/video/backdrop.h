#pragma once

#include "standin/video/canvas.h"

namespace standin {

/// Fills `sky`, whose last row lies on the horizon, with what is seen from the distance `z` along the road.
void DrawBackdrop(Canvas sky, int z, float zoom, int frame);

}  // namespace standin

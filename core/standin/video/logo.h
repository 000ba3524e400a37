#pragma once

#include "standin/video/canvas.h"

namespace standin {

/// The game's name, centred, standing on the row `baseline`.
void DrawLogo(Canvas canvas, int baseline);

}  // namespace standin

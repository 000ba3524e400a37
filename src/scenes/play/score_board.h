#pragma once

#include "ranking/board/score_board.h"
#include "scenes/pieces/layout.h"

namespace QX_Application::scenes {

/// The score board, in the room that the score modes leave around the picture: a band above it, and in landscape the
/// bar to its left.
engine::Template<ScoreBoardAndRankigListRoot> ScoreBoardTemplate(Shape shape);

}  // namespace QX_Application::scenes

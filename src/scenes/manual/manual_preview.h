#pragma once

#include "engine/scene/scenes.h"
#include "scenes/pieces/layout.h"

namespace QX_Application::scenes {

/// A first scene for those who write the manual: it has nothing else, and no flow.
engine::SceneBuilder ManualPreviewScene(Shape shape);

}  // namespace QX_Application::scenes

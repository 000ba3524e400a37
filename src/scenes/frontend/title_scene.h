#pragma once

#include "engine/scene/node.h"
#include "framework/namespaces.h"

namespace QX_Application::scenes {

/// The menu stands on a leaning panel to the right of the picture.
void BuildTitleScene(engine::Node& root);
/// The menu stands on the road below the rider.
void BuildVerticalTitleScene(engine::Node& root);

}  // namespace QX_Application::scenes

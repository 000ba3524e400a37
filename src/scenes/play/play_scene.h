#pragma once

#include "engine/scene/node.h"
#include "framework/namespaces.h"

namespace QX_Application::scenes {

/// The scene of `FlowEmurater`, for every display direction.
void BuildPlayScene(engine::Node& root);

}  // namespace QX_Application::scenes

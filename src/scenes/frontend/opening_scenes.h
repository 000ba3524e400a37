#pragma once

#include "engine/scene/node.h"
#include "framework/namespaces.h"

// The scenes with which a build can start. They are built before the stored display direction is known.

namespace QX_Application::scenes {

void BuildLogoScene(engine::Node& root);
void BuildRegistrationScene(engine::Node& root);

}  // namespace QX_Application::scenes

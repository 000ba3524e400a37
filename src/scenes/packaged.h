#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "flow/flow_defined.h"

namespace QX_Application::scenes {

/// Gives the engine every scene under the name by which the flow manager loads it.
void RegisterScenes();
/// Gives the engine the templates that are loaded by name.
void RegisterResources();

/// Registers one scene of a flow. `build` adds a `SceneEntry`; it runs with the entry object in place, so it can use
/// texts and the common templates even in the first scene.
void RegisterFlowScene(std::string name, FlowID flowID, engine::SceneBuilder build);

}  // namespace QX_Application::scenes

#pragma once

#include "engine/scene/node.h"
#include "framework/namespaces.h"
#include "gui/widgets/country_manager.h"

namespace QX_Application::scenes {

/// The country table with our flags.
CountryManager& CountryFlags(engine::Node& parent);

}  // namespace QX_Application::scenes

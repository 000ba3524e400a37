#pragma once

#include "framework/namespaces.h"
#include "input/touch/tap_effect_manager.h"

namespace QX_Application::scenes {

/// A ripple and a few sparks, on a canvas over everything else.
TapEffectManager& TapEffectManagerTemplate(engine::Node& parent);

}  // namespace QX_Application::scenes

#pragma once

#include "framework/namespaces.h"
#include "gui/widgets/web_view_frame.h"

namespace QX_Application::scenes {

/// A window that nearly fills its parent, over a scrim that keeps pointers from the screen behind.
WebViewFrame& NewsFrame(engine::Node& parent);

}  // namespace QX_Application::scenes

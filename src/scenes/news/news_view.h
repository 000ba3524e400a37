#pragma once

#include "framework/namespaces.h"
#include "online/news/web_view_manager.h"

namespace QX_Application::scenes {

/// A canvas over the scene's own, with the manager whose `Open` shows a page in a window on it.
WebViewManager& NewsViewTemplate(engine::Node& parent);

}  // namespace QX_Application::scenes

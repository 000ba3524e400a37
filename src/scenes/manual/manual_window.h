#pragma once

#include "framework/namespaces.h"
#include "gui/manual/manual.h"

namespace QX_Application::scenes {

/// The manual viewer, on a canvas of its own over the menus. It shows nothing until it is opened.
Manual& ManualTemplate(engine::Node& parent);

}  // namespace QX_Application::scenes

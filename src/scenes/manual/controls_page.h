#pragma once

#include "gui/manual/manual_page_base.h"
#include "scenes/pieces/layout.h"

namespace QX_Application::scenes {

/// The manual's page of the pad's buttons, what they do and their keys.
QX_Framework::ManualPageBase& ControlsPage(engine::Node& parent, Shape shape);

}  // namespace QX_Application::scenes

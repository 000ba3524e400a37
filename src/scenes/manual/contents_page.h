#pragma once

#include "gui/manual/manual_page_base.h"
#include "scenes/pieces/layout.h"

namespace QX_Application::scenes {

/// The manual's first page, which lists the others.
QX_Framework::ManualPageBase& ContentsPage(engine::Node& parent, Shape shape);

}  // namespace QX_Application::scenes

#pragma once

#include "framework/namespaces.h"
#include "gui/dialog/dialog_item.h"

namespace QX_Application::scenes {

/// The message dialog: a window that grows with its text, over a scrim that blocks the screen.
DialogItem& DialogTemplate(engine::Node& parent);
DialogItem& DialogVerticalTemplate(engine::Node& parent);

}  // namespace QX_Application::scenes

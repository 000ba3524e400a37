#pragma once

#include "framework/namespaces.h"
#include "gui/screen/gui_display_menu_item.h"
#include "gui/screen/gui_layout_menu.h"

namespace QX_Application::scenes {

// Both stand above the window frame's footer and leave the rest of the screen to the picture that they preview.

/// A card for each preset of the current display direction.
GUILayoutMenuItem& LayoutPresets(engine::Node& parent);
GUIDisplayMenuItem& DisplayEditor(engine::Node& parent);

}  // namespace QX_Application::scenes

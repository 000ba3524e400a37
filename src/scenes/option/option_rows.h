#pragma once

#include "framework/namespaces.h"
#include "gui/option/row/gui_multi_menu_item.h"
#include "gui/option/row/gui_single_menu_item.h"

/// The rows of the option menus, to be built under a frame's scrolling root.
namespace QX_Application::scenes {

/// A caption and at most one value.
GUISingleMenuItem& OptionRow(engine::Node& parent);
GUISingleMenuItem& OptionRowPortrait(engine::Node& parent);

/// A short caption, which may hold button icons, and two values.
GUIMultiMenuItem& TwoValueRow(engine::Node& parent);
GUIMultiMenuItem& TwoValueRowPortrait(engine::Node& parent);

/// A controller's name, as plain text that is shortened to fit, and two constant texts.
GUIMultiMenuItem& ControllerRow(engine::Node& parent);
GUIMultiMenuItem& ControllerRowPortrait(engine::Node& parent);

}  // namespace QX_Application::scenes

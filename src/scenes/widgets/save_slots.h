#pragma once

#include "framework/namespaces.h"
#include "gui/slots/gui_save_menu_item.h"

namespace QX_Application::scenes {

// The parts of a `GUISaveMenu`, in the shape of the current display direction.

GUISaveMenuItem& SaveSlot(engine::Node& parent);
GUISaveMenuModeTitle& SaveModeTitle(engine::Node& parent);

}  // namespace QX_Application::scenes

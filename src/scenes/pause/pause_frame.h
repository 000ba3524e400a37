#pragma once

#include "gui/frame/gui_menu_frame_item.h"
#include "scenes/pieces/layout.h"

namespace QX_Application::scenes {

/// The window frame, with a list that makes way for what its page previews: it sinks below the game's picture, or
/// keeps clear of the on-screen pad.
engine::Template<QX_Framework::GUIMenuFrameItem> PauseFrameTemplate(Shape shape);

}  // namespace QX_Application::scenes

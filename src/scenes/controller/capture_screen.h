#pragma once

#include "pausemenu/controller/gui_controller_editor_menu_item.h"

namespace QX_Application::scenes {

/// The screen on which a controller is captured and tried out, in the current orientation: a panel with the prompt and
/// a picture of the control, among the controls of the preview pad. It is built under a frame's controller anchor.
GuiControllerEditorMenuItem& ControllerCaptureScreen(engine::Node& parent);

}  // namespace QX_Application::scenes

#pragma once

#include "pausemenu/controller/gui_controller_editor_menu_item.h"

namespace QX_Application::scenes {

inline constexpr float ControlPictureSize = 216;

/// A new child in the middle of `parent`: the button of that step, or the stick or the direction pad being pushed.
engine::Node& AddControlPicture(engine::Node& parent, ControllerEditFlow step);

}  // namespace QX_Application::scenes

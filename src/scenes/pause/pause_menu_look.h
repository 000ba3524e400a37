#pragma once

#include "pausemenu/pause_menu_templates.h"

namespace QX_Application::scenes {

/// The frames, rows and editors that the pause menu is built from, in landscape and in portrait.
PauseMenuLook MakePauseMenuLook();

}  // namespace QX_Application::scenes

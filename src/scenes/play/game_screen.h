#pragma once

#include "emulator/game_screen.h"

namespace QX_Application::scenes {

/// The game picture with its border, over a wallpaper. It fills `parent`.
GameScreen& GameScreenTemplate(engine::Node& parent);

}  // namespace QX_Application::scenes

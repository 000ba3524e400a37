#pragma once

#include <filesystem>

#include <SDL.h>

#include "host/system.h"

namespace host {

/// Sets SDL up for the real host with no display and no sound, and gives the assets folder to make it with.
inline std::filesystem::path PrepareOffscreenDesktop() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Not the controllers of whoever runs the tests.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x0000/0x0000");
    return ProgramFolder() / "assets";
}

}  // namespace host

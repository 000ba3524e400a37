#pragma once

#include <SDL_events.h>

#include "engine/devices/input.h"

namespace host {

/// Reports a key or typed text to the engine; any other event is ignored.
void HandleKeyboard(const SDL_Event& event, engine::Input& input);

}  // namespace host

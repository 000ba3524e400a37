#pragma once

#include <map>

#include <SDL_events.h>

#include "engine/devices/input.h"
#include "host/desktop/game_window.h"

namespace host {

/// Reports fingers and the mouse to the engine.
class Pointers {
public:
    explicit Pointers(const GameWindow& window) : _Window(window) {}

    void Handle(const SDL_Event& event, engine::Input& input);

private:
    void HandleFinger(const SDL_TouchFingerEvent& event, engine::Input& input);
    int LowestFreeId() const;

    const GameWindow& _Window;
    /// The system's ids grow without bound; the engine's are small and used again.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _FingerIds;
};

}  // namespace host

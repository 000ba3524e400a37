/*
 * Turns SDL's mouse and touch events into engine input, with positions in the window's pixels. A
 * finger is known by its touch device and finger id together, and it holds one small engine id
 * from press to lift. The mouse needs no such record, so its events are passed straight on.
 */
#include "host/desktop/pointers.h"

#include <algorithm>

namespace host {

void Pointers::Handle(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return input.MoveMouse(_Window.ToPixels({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        input.MoveMouse(_Window.ToPixels({event.button.x, event.button.y}));
        return input.SetMouseButton(event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
        return input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.LeaveMouse();
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event.tfinger, input);
    default:
        return;
    }
}

void Pointers::HandleFinger(const SDL_TouchFingerEvent& event, engine::Input& input) {
    const engine::Vec2 position = _Window.UnitToPixels({event.x, event.y});
    const std::pair key(event.touchId, event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // A finger that is already down keeps its id, since `try_emplace` leaves an existing entry
        // alone.
        return input.BeginTouch(_FingerIds.try_emplace(key, LowestFreeId()).first->second, position);
    }
    const auto finger = _FingerIds.find(key);
    // Without a recorded press there is no id to report under.
    if (finger == _FingerIds.end()) return;
    input.MoveTouch(finger->second, position);
    if (event.type != SDL_FINGERUP) return;
    input.EndTouch(finger->second);
    _FingerIds.erase(finger);
}

int Pointers::LowestFreeId() const {
    // With 0 and 2 in use, this gives 1.
    int id = 0;
    while (std::ranges::any_of(_FingerIds, [id](const auto& finger) { return finger.second == id; })) ++id;
    return id;
}

}  // namespace host

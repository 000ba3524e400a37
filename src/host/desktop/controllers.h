#pragma once

#include <array>
#include <string>

#include "engine/devices/input.h"
#include "host/sdl_subsystem.h"
#include "host/system.h"

namespace host {

/// The game controllers, as the joysticks after the keyboard. Each keeps its position when another leaves, and gets
/// it back when it returns.
///
/// A controller that SDL knows is numbered so that the pads' default map fits it. Any other keeps its own numbers, but
/// for the direction pad, which is always axes 5 and 6.
class Controllers {
public:
    void Handle(const SDL_Event& event, engine::Input& input);
    /// Once per frame, after the events.
    void ReadAxes(engine::Input& input) const;

private:
    struct Slot {
        Owned<SDL_Joystick, SDL_JoystickClose> joystick;
        Owned<SDL_GameController, SDL_GameControllerClose> known;
        /// Stays when the controller has left.
        std::string name;
    };

    /// -1 when it is none of ours.
    int PositionOf(SDL_JoystickID id) const;
    int FreePositionFor(const std::string& name) const;
    void Add(int device, engine::Input& input);
    void Remove(int position, engine::Input& input);
    void Press(int position, int button, bool down, engine::Input& input) const;

    SdlSubsystem _Subsystem{SDL_INIT_GAMECONTROLLER};
    std::array<Slot, engine::JoystickCount> _Slots;
};

}  // namespace host

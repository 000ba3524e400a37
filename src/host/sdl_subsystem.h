#pragma once

#include <SDL.h>

namespace host {

/// Keeps a subsystem of SDL running.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : _Flag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    ~SdlSubsystem() { SDL_QuitSubSystem(_Flag); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    /// Whether it could be started.
    explicit operator bool() const { return _Flag != 0; }

private:
    Uint32 _Flag;
};

}  // namespace host

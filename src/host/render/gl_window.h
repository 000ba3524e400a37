#pragma once

#include <SDL_video.h>

#include "engine/base/geometry.h"
#include "host/sdl_subsystem.h"
#include "host/system.h"

namespace host {

/// An SDL window with an OpenGL ES 2 context, which is current from the start.
class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    /// No display, or no GL, is a `FatalError`.
    GlWindow(Kind kind, engine::IVec2 size);

    SDL_Window* Get() const { return _Window.get(); }
    void MakeCurrent() const { SDL_GL_MakeCurrent(_Window.get(), _Context.get()); }

private:
    SdlSubsystem _Video;
    Owned<SDL_Window, SDL_DestroyWindow> _Window;
    Owned<void, SDL_GL_DeleteContext> _Context;
};

}  // namespace host

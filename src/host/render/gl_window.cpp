#include "host/render/gl_window.h"

#include <string>

#include <SDL.h>

#include "engine/base/fatal_error.h"

namespace host {
namespace {

/// Xlib ends the process on any error, such as a context that the driver cannot make. SDL sees the failure anyway.
void SurviveXErrors() {
    using Handler = int (*)(void* display, void* error);
    // The library stays loaded, or it would forget the handler.
    void* xlib = SDL_LoadObject("libX11.so.6");
    void* setHandler = xlib != nullptr ? SDL_LoadFunction(xlib, "XSetErrorHandler") : nullptr;
    if (setHandler != nullptr) reinterpret_cast<Handler (*)(Handler)>(setHandler)([](void*, void*) { return 0; });
}

SdlSubsystem StartVideo(GlWindow::Kind kind) {
    if (kind == GlWindow::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back on a driver that shows nothing. Wayland complains when it is tried
        // outside a session.
        const char* drivers = SDL_getenv("XDG_RUNTIME_DIR") != nullptr ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
        SurviveXErrors();
    }
    return SdlSubsystem(SDL_INIT_VIDEO);
}

/// Offscreen windows come and go within one process, and the driver is slow to load and leaks when it is unloaded.
void KeepDriverLoaded() {
    [[maybe_unused]] static const bool kept =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

[[noreturn]] void FailWithoutGl(const std::string& reason) {
    throw engine::FatalError("The game needs OpenGL ES 2, which is not available here (" + reason + ").");
}

}  // namespace

GlWindow::GlWindow(Kind kind, engine::IVec2 size) : _Video(StartVideo(kind)) {
    if (!_Video) throw engine::FatalError("There is no display to open the window on.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = kind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    _Window.reset(SDL_CreateWindow("VELTRAX", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | flags));
    if (_Window) _Context.reset(SDL_GL_CreateContext(_Window.get()));
    if (!_Context) FailWithoutGl(SDL_GetError());
    if (SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888") == SDL_FALSE) FailWithoutGl("no BGRA textures");
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") KeepDriverLoaded();
}

}  // namespace host

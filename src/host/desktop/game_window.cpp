#include "host/desktop/game_window.h"

#include <string_view>

#include <GLES2/gl2.h>

namespace host {
namespace {

using engine::IVec2;
using engine::Vec2;

constexpr IVec2 FirstSize{1280, 720};
constexpr IVec2 LeastSize{320, 240};
/// A driver may take a frame or two to bring its buffers to the window's new size.
constexpr int FramesToSettle = 3;
/// Time enough to make up for each rehearsal, and all are over while the logo stands.
constexpr unsigned IdleFramesPerRehearsal = 4;

/// Software GL on X11 has one buffer, which a swap copies to the window. Any other may hand out an older one.
GlRenderer::Target KindOfTarget() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool copies = renderer.starts_with("llvmpipe") && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    return copies ? GlRenderer::Target::Keeps : GlRenderer::Target::Forgets;
}

void SetIcon(SDL_Window* window, Bitmap icon) {
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.size.x, icon.size.y, 32, icon.size.x * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

GameWindow::GameWindow(const std::filesystem::path& assetsFolder)
    : _Window(GlWindow::Kind::OnScreen, FirstSize), _Renderer(assetsFolder, KindOfTarget()), _Size(FirstSize) {
    // Software GL's threads now touch the buffer's memory for the first time, while the application sets itself up.
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
    SetIcon(_Window.Get(), ReadPng(assetsFolder / "art/icon.png"));
    SDL_SetWindowMinimumSize(_Window.Get(), LeastSize.x, LeastSize.y);
    SetVerticalSync(false);
    SetTextEntry(std::nullopt);
    SDL_ShowWindow(_Window.Get());
    Measure();
}

void GameWindow::Measure() {
    IVec2 pixels{0};
    IVec2 points{0};
    SDL_GL_GetDrawableSize(_Window.Get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(_Window.Get(), &points.x, &points.y);
    if (std::min({pixels.x, pixels.y, points.x, points.y}) <= 0) return;
    _Size = pixels;
    _PixelsPerPoint = Vec2(pixels) / Vec2(points);
    _FramesToDrawWhole = FramesToSettle;
}

void GameWindow::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _Focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        return;
    case SDL_WINDOWEVENT_MINIMIZED:
        _Minimised = true;
        return;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        _Minimised = false;
        return Measure();
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return Measure();
    default:
        return;
    }
}

void GameWindow::Draw(const engine::DrawList& list) {
    _HadPicture = _HadPicture || !list.quads.empty();
    if (_Minimised || !_HadPicture) return;
    if (_FramesToDrawWhole > 0) {
        --_FramesToDrawWhole;
        _Renderer.Invalidate();
    }
    if (_Renderer.Draw(list)) {
        SDL_GL_SwapWindow(_Window.Get());
    } else if (++_IdleFrames % IdleFramesPerRehearsal == 0) {
        _Renderer.Rehearse();
    }
}

Vec2 GameWindow::ToPixels(IVec2 point) const {
    const Vec2 pixels = (Vec2(point) + 0.5F) * _PixelsPerPoint;
    return {pixels.x, static_cast<float>(_Size.y) - pixels.y};
}

void GameWindow::SetVerticalSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void GameWindow::SetTextEntry(std::optional<engine::Rect> field) {
    if (!field) return SDL_StopTextInput();
    const IVec2 corner = Vec2(field->min.x, static_cast<float>(_Size.y) - field->max.y) / _PixelsPerPoint;
    const IVec2 size = field->Size() / _PixelsPerPoint;
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace host

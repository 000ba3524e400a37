#include "host/desktop/game_window.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include <GLES2/gl2.h>
#include <glm/common.hpp>

namespace host {
namespace {

using engine::IVec2;
using engine::Vec2;

constexpr IVec2 FirstSize{1280, 720};
/// For the landscape pair; the portrait pair has it turned.
constexpr IVec2 LeastSize{320, 240};
/// A driver may take a frame or two to bring its buffers to the window's new size.
constexpr int FramesToSettle = 3;
/// Time enough to make up for each rehearsal, and all are over while the logo stands.
constexpr unsigned IdleFramesPerRehearsal = 4;
/// How long the mouse rests on a full screen before its pointer hides: two seconds.
constexpr std::uint64_t PointerRestFrames = 120;

bool HasNoDisplay() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

/// Software GL on X11 has one buffer, which a swap copies to the window; so has a window with no display. Any other
/// may hand out an older one.
GlRenderer::Target KindOfTarget() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool copies = renderer.starts_with("llvmpipe") && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    return copies || HasNoDisplay() ? GlRenderer::Target::Keeps : GlRenderer::Target::Forgets;
}

void SetIcon(SDL_Window* window, Bitmap icon) {
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.size.x, icon.size.y, 32, icon.size.x * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window, surface.get());
}

/// The part of the desktop that windows may take, if the system tells.
std::optional<SDL_Rect> DesktopOf(SDL_Window* window) {
    SDL_Rect desktop{};
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    if (SDL_GetDisplayUsableBounds(display, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) return std::nullopt;
    return desktop;
}

}  // namespace

IVec2 FittedWithin(IVec2 size, IVec2 area) {
    if (size.x <= area.x && size.y <= area.y) return size;
    const double scale = std::min(static_cast<double>(area.x) / size.x, static_cast<double>(area.y) / size.y);
    return glm::max(IVec2(std::floor(size.x * scale), std::floor(size.y * scale)), IVec2(1));
}

GameWindow::GameWindow(const std::filesystem::path& assetsFolder)
    : _Window(GlWindow::Kind::OnScreen, FirstSize), _Renderer(assetsFolder, KindOfTarget()), _Size(FirstSize) {
    if (HasNoDisplay()) _NoDisplay.emplace();
    // Software GL's threads now touch the buffer's memory for the first time, while the application sets itself up.
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
    SetIcon(_Window.Get(), ReadPng(assetsFolder / "art/icon.png"));
    SDL_SetWindowMinimumSize(_Window.Get(), LeastSize.x, LeastSize.y);
    SetVerticalSync(false);
    SetTextEntry(std::nullopt);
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
    case SDL_WINDOWEVENT_RESTORED:
        _Minimised = false;
        // Back from maximised, at the size it had before a turn.
        if (_ShapeOwed && !HoldsItsSize()) {
            _ShapeOwed = false;
            TurnShape();
        }
        return Measure();
    case SDL_WINDOWEVENT_SHOWN:
        _Minimised = false;
        // Only now is the frame round it known. Later, the window stays where the player has put it.
        if (!std::exchange(_HasShown, true) && !IsFullScreen()) {
            IVec2 size{0};
            SDL_GetWindowSize(_Window.Get(), &size.x, &size.y);
            Reshape(size);
        }
        return Measure();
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

void GameWindow::Turn(QuarterTurn turn) {
    if (turn == _Turn) return;
    const bool reshape = turn.SwapsSides() != _Turn.SwapsSides();
    _Turn = turn;
    if (!reshape) return Measure();
    if (HoldsItsSize()) {
        _ShapeOwed = !_ShapeOwed;
        return Measure();
    }
    TurnShape();
}

void GameWindow::TurnShape() {
    SDL_Window* window = _Window.Get();
    IVec2 size{0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    // A window cut down to fit turns back to its whole size, unless the player has changed it since.
    if (_CutDown && _CutDown->given == size) size = _CutDown->wanted;
    const IVec2 least = _Turn.Apply(LeastSize);
    // Before the size, which the least size would hold back.
    SDL_SetWindowMinimumSize(window, least.x, least.y);
    Reshape({size.y, size.x});
}

void GameWindow::Reshape(IVec2 size) {
    const IVec2 wanted = size;
    SDL_Window* window = _Window.Get();
    IVec2 old{0};
    IVec2 corner{0};
    SDL_GetWindowSize(window, &old.x, &old.y);
    SDL_GetWindowPosition(window, &corner.x, &corner.y);
    const IVec2 centre = corner + old / 2;
    IVec2 place = centre - size / 2;
    if (const auto desktop = DesktopOf(window)) {
        // The window manager's frame goes round the window, and must fit too. It is known once the window shows.
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
        SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
        const IVec2 low(desktop->x + left, desktop->y + top);
        const IVec2 high = glm::max(IVec2(desktop->x + desktop->w - right, desktop->y + desktop->h - bottom), low + 1);
        size = FittedWithin(size, high - low);
        place = glm::clamp(centre - size / 2, low, glm::max(low, high - size));
    }
    if (size != old) SDL_SetWindowSize(window, size.x, size.y);
    if (place != corner) SDL_SetWindowPosition(window, place.x, place.y);
    _CutDown = size == wanted ? std::nullopt : std::optional(CutDown{.wanted = wanted, .given = size});
    Measure();
}

void GameWindow::Draw(const engine::DrawList& list) {
    _HadPicture = _HadPicture || !list.quads.empty();
    if (_Minimised || !_HadPicture) return;
    // Another context may have been made current since, such as that of a picture taken for a test.
    _Window.MakeCurrent();
    if ((SDL_GetWindowFlags(_Window.Get()) & SDL_WINDOW_HIDDEN) != 0) {
        // Only now, so that it opens in the shape of the first picture.
        SDL_ShowWindow(_Window.Get());
        Measure();
    }
    if (_NoDisplay) _NoDisplay->Bind(_Size);
    if (_FramesToDrawWhole > 0) {
        --_FramesToDrawWhole;
        _Renderer.Invalidate();
    }
    if (_Renderer.Draw(list, _Size, _Turn)) {
        SDL_GL_SwapWindow(_Window.Get());
    } else if (++_IdleFrames % IdleFramesPerRehearsal == 0) {
        _Renderer.Rehearse();
    }
}

Bitmap GameWindow::ReadPicture() {
    _Window.MakeCurrent();
    if (!_NoDisplay) return ReadFramebuffer(_Size);
    _NoDisplay->Bind(_NoDisplay->GetSize());
    return ReadFramebuffer(_NoDisplay->GetSize());
}

Vec2 GameWindow::ToPixels(IVec2 point) const {
    const Vec2 pixels = (Vec2(point) + 0.5F) * _PixelsPerPoint;
    return FromWindowPixels({pixels.x, static_cast<float>(_Size.y) - pixels.y});
}

Vec2 GameWindow::UnitToPixels(Vec2 place) const {
    return FromWindowPixels(Vec2(place.x, 1 - place.y) * Vec2(_Size));
}

Vec2 GameWindow::FromWindowPixels(Vec2 pixels) const {
    if (_Turn == QuarterTurn()) return pixels;
    return _Turn.Inverse().Apply(pixels, Vec2(_Size), Vec2(GetSize()));
}

bool GameWindow::HoldsItsSize() const {
    return (SDL_GetWindowFlags(_Window.Get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0;
}

bool GameWindow::IsFullScreen() const {
    return (SDL_GetWindowFlags(_Window.Get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void GameWindow::ToggleFullScreen() {
    SDL_Window* window = _Window.Get();
    _PointerMoved = _Frame;
    if (!IsFullScreen()) {
        SDL_GetWindowSize(window, &_Windowed.size.x, &_Windowed.size.y);
        SDL_GetWindowPosition(window, &_Windowed.place.x, &_Windowed.place.y);
        _Windowed.maximised = (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0;
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return Measure();
    }
    SDL_SetWindowFullscreen(window, 0);
    ShowPointer(true);
    // A maximised window is maximised again, and turns once it is restored.
    if (_Windowed.maximised) {
        SDL_MaximizeWindow(window);
    } else {
        // Not every system gives the window back its place.
        SDL_SetWindowSize(window, _Windowed.size.x, _Windowed.size.y);
        SDL_SetWindowPosition(window, _Windowed.place.x, _Windowed.place.y);
        if (std::exchange(_ShapeOwed, false)) TurnShape();
    }
    Measure();
}

void GameWindow::NotePointerMoved() {
    _PointerMoved = _Frame;
    ShowPointer(true);
}

void GameWindow::HidePointerWhenStill(std::uint64_t frame) {
    _Frame = frame;
    if (_PointerShown && IsFullScreen() && frame - _PointerMoved >= PointerRestFrames) ShowPointer(false);
}

void GameWindow::ShowPointer(bool shown) {
    if (std::exchange(_PointerShown, shown) != shown) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void GameWindow::SetVerticalSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void GameWindow::SetTextEntry(std::optional<engine::Rect> field) {
    if (!field) return SDL_StopTextInput();
    const Box inPicture{IVec2(field->min), IVec2(field->max)};
    const Box box = _Turn.Apply(inPicture, Vec2(GetSize()), Vec2(_Size));
    const IVec2 corner = Vec2(box.min.x, _Size.y - box.max.y) / _PixelsPerPoint;
    const IVec2 size = Vec2(box.Size()) / _PixelsPerPoint;
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace host

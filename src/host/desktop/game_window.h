#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "host/render/gl_renderer.h"
#include "host/render/gl_window.h"
#include "host/render/picture_framebuffer.h"
#include "host/render/quarter_turn.h"

namespace host {

/// The window that the game is shown in. It is the screen of a phone in the player's hands: the picture is turned
/// by a quarter turn, so that it reads upright however the screen is held, and the window turns with it.
class GameWindow : public engine::Renderer {
public:
    explicit GameWindow(const std::filesystem::path& assetsFolder);

    void Handle(const SDL_WindowEvent& event);
    /// How the pictures from now on are shown. A turn between landscape and portrait swaps the window's width and
    /// height, fitted to the desktop, round its centre; a full screen keeps its size.
    void Turn(QuarterTurn turn);
    /// Shows the picture, unless it is the one already shown or the window is minimised. The window appears with
    /// the first picture.
    void Draw(const engine::DrawList& list) override;
    /// What the window shows, turned as it is shown. Exact with no display; elsewhere only as far as the driver
    /// keeps its buffer after a swap.
    Bitmap ReadPicture();

    /// The size of the picture, in pixels: the window's own, with width and height swapped while it is turned by a
    /// quarter. Never 0.
    engine::IVec2 GetSize() const { return _Turn.Apply(_Size); }
    SDL_Window* GetSdlWindow() const { return _Window.Get(); }
    /// Whether the window is minimised or has lost the focus. It starts with the focus.
    bool IsLeft() const { return _Minimised || !_Focused; }
    /// Whether there has been anything to draw yet.
    bool HasHadPicture() const { return _HadPicture; }
    /// From the system's coordinates, which may be coarser than pixels and run downward, to the picture's pixels.
    engine::Vec2 ToPixels(engine::IVec2 point) const;
    /// From a place on the window, (0, 0) at the upper left and (1, 1) at the lower right, to the picture's pixels.
    engine::Vec2 UnitToPixels(engine::Vec2 place) const;

    /// Between the window and the whole screen, at the desktop's resolution.
    void ToggleFullScreen();
    bool IsFullScreen() const;
    /// The mouse pointer shows while it moves, and hides when it has rested on a full screen for a moment.
    void NotePointerMoved();
    /// Once a frame, with its number.
    void HidePointerWhenStill(std::uint64_t frame);

    void SetVerticalSync(bool on);
    /// Starts the system's text entry for a field at these pixels of the picture, or ends it.
    void SetTextEntry(std::optional<engine::Rect> field);

private:
    void Measure();
    /// A full screen, or a maximised window, keeps its size until the player gives it back.
    bool HoldsItsSize() const;
    void TurnShape();
    /// Gives the window this size, or the largest of its shape that the desktop has room for, round its centre.
    void Reshape(engine::IVec2 size);
    /// From the window's pixels, upward from its lower left corner.
    engine::Vec2 FromWindowPixels(engine::Vec2 pixels) const;
    void ShowPointer(bool shown);

    GlWindow _Window;
    GlRenderer _Renderer;
    /// With no display, the driver's own buffer cannot change its size, so the pictures are drawn into this one.
    std::optional<PictureFramebuffer> _NoDisplay;
    /// In pixels; never 0.
    engine::IVec2 _Size;
    engine::Vec2 _PixelsPerPoint{1};
    QuarterTurn _Turn;
    /// Whether the window's shape still has to follow a turn made while it could not change it.
    bool _ShapeOwed = false;
    int _FramesToDrawWhole = 0;
    unsigned _IdleFrames = 0;
    bool _HadPicture = false;
    bool _Focused = true;
    bool _Minimised = false;
    /// Where the window was before it took the whole screen, in the system's coordinates.
    struct {
        engine::IVec2 size{0};
        engine::IVec2 place{0};
        bool maximised = false;
    } _Windowed;
    /// The size that the window was given in place of one the desktop had no room for.
    struct CutDown {
        engine::IVec2 wanted;
        engine::IVec2 given;
    };
    std::optional<CutDown> _CutDown;
    bool _HasShown = false;
    std::uint64_t _Frame = 0;
    std::uint64_t _PointerMoved = 0;
    bool _PointerShown = true;
};

/// The largest size of the same shape that fits within `area`; `size` itself when it fits.
engine::IVec2 FittedWithin(engine::IVec2 size, engine::IVec2 area);

}  // namespace host

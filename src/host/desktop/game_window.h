#pragma once

#include <filesystem>
#include <optional>

#include "host/render/gl_renderer.h"
#include "host/render/gl_window.h"

namespace host {

/// The window that the game is shown in.
class GameWindow : public engine::Renderer {
public:
    explicit GameWindow(const std::filesystem::path& assetsFolder);

    void Handle(const SDL_WindowEvent& event);
    /// Shows the picture, unless it is the one already shown or the window is minimised.
    void Draw(const engine::DrawList& list) override;

    /// In pixels; never 0.
    engine::IVec2 GetSize() const { return _Size; }
    /// Whether the window is minimised or has lost the focus. It starts with the focus.
    bool IsLeft() const { return _Minimised || !_Focused; }
    /// Whether there has been anything to draw yet.
    bool HasHadPicture() const { return _HadPicture; }
    /// From the system's coordinates, which may be coarser than pixels and run downward.
    engine::Vec2 ToPixels(engine::IVec2 point) const;

    void SetVerticalSync(bool on);
    /// Starts the system's text entry for a field at these pixels, or ends it.
    void SetTextEntry(std::optional<engine::Rect> field);

private:
    void Measure();

    GlWindow _Window;
    GlRenderer _Renderer;
    engine::IVec2 _Size;
    engine::Vec2 _PixelsPerPoint{1};
    int _FramesToDrawWhole = 0;
    unsigned _IdleFrames = 0;
    bool _HadPicture = false;
    bool _Focused = true;
    bool _Minimised = false;
};

}  // namespace host

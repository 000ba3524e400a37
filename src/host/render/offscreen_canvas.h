#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/draw_list.h"
#include "host/render/bitmap.h"

namespace host {

/// Draws as the window does, but with no display, into pixels that can be read.
class OffscreenCanvas : public engine::Renderer {
public:
    explicit OffscreenCanvas(const std::filesystem::path& assetsFolder);
    ~OffscreenCanvas() override;

    /// Takes on the list's size, and returns when the picture is finished.
    void Draw(const engine::DrawList& list) override;
    /// The last picture drawn.
    Bitmap Read() const;

private:
    struct Gl;
    std::unique_ptr<Gl> _Gl;
};

}  // namespace host

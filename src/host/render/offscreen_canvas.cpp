#include "host/render/offscreen_canvas.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "host/render/gl_renderer.h"
#include "host/render/gl_window.h"

namespace host {

struct OffscreenCanvas::Gl {
    explicit Gl(const std::filesystem::path& assetsFolder) : renderer(assetsFolder, GlRenderer::Target::Keeps) {}

    GlWindow window{GlWindow::Kind::Offscreen, {1, 1}};
    GlTexture target;
    GlRenderer renderer;
};

OffscreenCanvas::OffscreenCanvas(const std::filesystem::path& assetsFolder) : _Gl(std::make_unique<Gl>(assetsFolder)) {
    // The framebuffer ends with the context.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _Gl->target.GetName(), 0);
}

OffscreenCanvas::~OffscreenCanvas() {
    _Gl->window.MakeCurrent();
}

void OffscreenCanvas::Draw(const engine::DrawList& list) {
    _Gl->window.MakeCurrent();
    if (_Gl->target.GetSize() != list.size) _Gl->target.Upload(Bitmap(list.size));
    _Gl->renderer.Draw(list);
    glFinish();
}

Bitmap OffscreenCanvas::Read() const {
    _Gl->window.MakeCurrent();
    Bitmap picture(_Gl->target.GetSize());
    const auto [width, height] = std::pair(picture.size.x, picture.size.y);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(picture.Row(y), picture.Row(y + 1), picture.Row(height - 1 - y));
    for (std::uint32_t& pixel : picture.pixels) pixel |= 0xFF000000;
    return picture;
}

}  // namespace host

/*
 * Draws into a texture through a hidden window's GL context and copies the result out.
 */
#include "host/render/offscreen_canvas.h"

#include <GLES2/gl2.h>

#include "host/render/gl_renderer.h"
#include "host/render/gl_window.h"
#include "host/render/picture_framebuffer.h"

namespace host {

struct OffscreenCanvas::Gl {
    explicit Gl(const std::filesystem::path& assetsFolder) : renderer(assetsFolder, GlRenderer::Target::Keeps) {}
    // The members die after this body, and their GL names must be deleted in their own context.
    ~Gl() { window.MakeCurrent(); }

    // Declared first, so the context exists before the others and outlives them.
    GlWindow window{GlWindow::Kind::Offscreen, {1, 1}};
    PictureFramebuffer target;
    GlRenderer renderer;
};

OffscreenCanvas::OffscreenCanvas(const std::filesystem::path& assetsFolder) : _Gl(std::make_unique<Gl>(assetsFolder)) {}

OffscreenCanvas::~OffscreenCanvas() = default;

void OffscreenCanvas::Draw(const engine::DrawList& list) {
    _Gl->window.MakeCurrent();
    _Gl->target.Bind(list.size);
    _Gl->renderer.Draw(list, list.size);
    glFinish();
}

Bitmap OffscreenCanvas::Read() const {
    _Gl->window.MakeCurrent();
    // Its own size again, so the picture is kept.
    _Gl->target.Bind(_Gl->target.GetSize());
    return ReadFramebuffer(_Gl->target.GetSize());
}

}  // namespace host

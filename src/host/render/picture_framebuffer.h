#pragma once

#include "host/render/gl_texture.h"

namespace host {

/// A framebuffer that draws into a texture of its own, for pictures that are read back rather than shown. It lives
/// in the current GL context, which must outlive it.
class PictureFramebuffer {
public:
    PictureFramebuffer();
    ~PictureFramebuffer();
    PictureFramebuffer(const PictureFramebuffer&) = delete;
    PictureFramebuffer& operator=(const PictureFramebuffer&) = delete;

    /// Makes it the framebuffer drawn into, of this size; a new size starts black.
    void Bind(engine::IVec2 size);
    engine::IVec2 GetSize() const { return _Target.GetSize(); }

private:
    GlTexture _Target;
    unsigned _Name = 0;
};

/// What the bound framebuffer holds, from its lower left corner, opaque.
Bitmap ReadFramebuffer(engine::IVec2 size);

}  // namespace host

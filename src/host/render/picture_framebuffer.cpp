/*
 * Gives drawing a texture as its target and reads pixels back with the top row first. Bind must
 * come before both, as it also attaches the texture.
 */
#include "host/render/picture_framebuffer.h"

#include <algorithm>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace host {

PictureFramebuffer::PictureFramebuffer() {
    glGenFramebuffers(1, &_Name);
}

PictureFramebuffer::~PictureFramebuffer() {
    glDeleteFramebuffers(1, &_Name);
}

void PictureFramebuffer::Bind(engine::IVec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _Name);
    // The texture starts at size 0, so the first bind with a real size goes on to attach it.
    if (_Target.GetSize() == size) return;
    Bitmap black(size);
    std::ranges::fill(black.pixels, 0xFF000000);
    _Target.Upload(black);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _Target.GetName(), 0);
}

Bitmap ReadFramebuffer(engine::IVec2 size) {
    Bitmap picture(size);
    const auto [width, height] = std::pair(picture.size.x, picture.size.y);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL's rows run upward.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(picture.Row(y), picture.Row(y + 1), picture.Row(height - 1 - y));
    // Blending can leave alpha below 0xFF in the framebuffer, though the picture itself has
    // nothing behind it.
    for (std::uint32_t& pixel : picture.pixels) pixel |= 0xFF000000;
    return picture;
}

}  // namespace host

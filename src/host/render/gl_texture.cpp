/*
 * Owns one GL texture name for as long as the object lives, and fills and binds it on the active
 * texture unit.
 */
#include "host/render/gl_texture.h"

#include <utility>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace host {

GlTexture::GlTexture() {
    glGenTextures(1, &_Name);
    Bind(engine::Filter::Bilinear);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only when it is clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &_Name);
}

void GlTexture::Upload(const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, _Name);
    const engine::IVec2 size = bitmap.size;
    // The old size comes back from the exchange, so storage is made anew only when the size
    // changes.
    if (std::exchange(_Size, size) == size) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_BGRA_EXT, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
    }
}

void GlTexture::Bind(engine::Filter filter) const {
    const GLint mode = filter == engine::Filter::Point ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, _Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

}  // namespace host

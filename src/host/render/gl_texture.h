#pragma once

#include "engine/render/texture.h"
#include "host/render/bitmap.h"

namespace host {

/// A bitmap in the current GL context, which must outlive it. Its top row is at texture coordinate 0.
class GlTexture {
public:
    GlTexture();
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void Upload(const Bitmap& bitmap);
    void Bind(engine::Filter filter) const;

    unsigned GetName() const { return _Name; }
    engine::IVec2 GetSize() const { return _Size; }

private:
    unsigned _Name = 0;
    engine::IVec2 _Size{0};
};

}  // namespace host

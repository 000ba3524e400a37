#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Material;
class ShapedText;
class Texture;

/// One rectangle to draw: a plain colour, a part of a texture, or a text. The pointers hold while it is drawn.
struct Quad {
    /// From the local coordinates of `rect` to pixels.
    Transform transform;
    Rect rect;
    /// Pixels outside stay as they are.
    Rect clip;
    /// Multiplies a texture. Of a text it is the colour of the runs that have none, and the opacity of all.
    Color color;

    const Texture* texture = nullptr;
    /// Fractions of the texture, from its lower left.
    Rect uv{{0, 0}, {1, 1}};
    const Material* material = nullptr;

    /// Fills `rect`, which has the text's own size; glyphs may reach a little beyond.
    ShapedText* text = nullptr;
};

/// A whole picture, back to front over black. It holds nothing that is clear or outside its clip.
struct DrawList {
    IVec2 size{1};
    double time = 0;
    std::vector<Quad> quads;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace engine

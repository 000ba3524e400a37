/*
 * Turns the one quad that Graphic::Draw prepares into what the chosen mode shows. Contain shrinks
 * the rectangle, Cover crops the texture coordinates, and the two slicing modes split both into a
 * grid of nine. The setters return the image, so they can be chained after Node::Add.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using Cuts = std::array<float, 4>;

/// Borders that together are longer than the stretch give way evenly.
Cuts Cut(float from, float to, float before, float after) {
    const float borders = before + after;
    // Borders of 30 and 10 on a stretch of 20 get a fit of 0.5: the cuts are 0, 15, 15 and 20, and
    // AddQuad drops the empty middle.
    const float fit = borders > to - from ? (to - from) / borders : 1;
    return {from, from + before * fit, to - after * fit, to};
}

}  // namespace

Image& Image::Contain() {
    _Mode = Mode::Contain;
    return *this;
}

Image& Image::Cover(Vec2 focus) {
    _Mode = Mode::Cover;
    _Focus = focus;
    return *this;
}

Image& Image::Slice(const Edges& border, float unitsPerPixel) {
    _Mode = Mode::Slice;
    _Border = border;
    _UnitsPerPixel = unitsPerPixel;
    return *this;
}

Image& Image::SliceAcross(float left, float right) {
    _Mode = Mode::SliceAcross;
    _Border = {.left = left, .right = right};
    return *this;
}

void Image::AddQuads(DrawList& list, Quad quad) {
    // An empty rectangle leaves here too, before Cover could divide by a stretch of 0.
    if (!_Sprite || quad.rect.IsEmpty()) return AddQuad(list, quad);

    quad.texture = _Sprite.get();
    const Vec2 pixels = _Sprite->GetSize();
    const Vec2 stretch = quad.rect.Size() / pixels;
    switch (_Mode) {
    case Mode::Stretch:
        break;
    case Mode::Contain: {
        // A 100 × 50 sprite in a 300 × 100 rectangle stretches by 3 and 2. The smaller keeps all
        // of it inside, at 200 × 100.
        const Vec2 half = pixels * std::min(stretch.x, stretch.y) * 0.5F;
        quad.rect = {quad.rect.Center() - half, quad.rect.Center() + half};
        break;
    }
    case Mode::Cover: {
        // With the same sprite and rectangle, the larger stretch of 3 shows the full width and two
        // thirds of the height. A centred focus crops a sixth at the bottom and a sixth at the
        // top.
        const Vec2 shown = stretch / std::max(stretch.x, stretch.y);
        quad.uv.min = (Vec2(1) - shown) * _Focus;
        quad.uv.max = quad.uv.min + shown;
        break;
    }
    case Mode::Slice:
        return AddSlices(list, quad, _UnitsPerPixel);
    case Mode::SliceAcross:
        // The ends scale with the height: a sprite 50 pixels high in a rectangle of 100 units
        // gives 2, so a left border of 10 pixels becomes 20 units wide.
        return AddSlices(list, quad, stretch.y);
    }
    AddQuad(list, quad);
}

void Image::AddSlices(DrawList& list, Quad quad, float unitsPerPixel) const {
    const Vec2 pixels = _Sprite->GetSize();
    const Cuts xs = Cut(quad.rect.min.x, quad.rect.max.x, _Border.left * unitsPerPixel, _Border.right * unitsPerPixel);
    const Cuts ys = Cut(quad.rect.min.y, quad.rect.max.y, _Border.bottom * unitsPerPixel, _Border.top * unitsPerPixel);
    // These are the same cuts as fractions of the texture, so cell by cell the borders match those
    // of the rectangle.
    const Cuts us = Cut(0, 1, _Border.left / pixels.x, _Border.right / pixels.x);
    const Cuts vs = Cut(0, 1, _Border.bottom / pixels.y, _Border.top / pixels.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            quad.rect = {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            quad.uv = {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}};
            AddQuad(list, quad);
        }
    }
}

void RawImage::AddQuads(DrawList& list, Quad quad) {
    quad.texture = _Texture.get();
    quad.uv = _Uv;
    // A material without keywords is left out, and the quad is drawn as if there were none.
    if (_Texture && _Material && !_Material->GetKeywords().empty()) quad.material = _Material.get();
    AddQuad(list, quad);
}

Image& AddHitArea(Node& node) {
    // Draw gives up on a clear colour before it adds quads, while HitTest does not look at the
    // colour.
    auto& area = node.Add<Image>(Color::Clear());
    area.SetRaycastTarget(true);
    return area;
}

}  // namespace engine

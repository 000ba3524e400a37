/*
 * Works out a draw list in window pixels, so that each quad becomes at most one patch, or two for
 * a text with both layers. MakePatches sends the quads in order to TextPatch, TexturePatch or
 * Place. Place settles box, colour and opacity, and Show then adds a picture from the cache. A
 * patch points at the cache's textures, so it must not be used once the cache has let them go.
 */
#include "host/render/patch.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace host {
namespace {

using engine::Color;
using engine::Quad;
using engine::Rect;
using engine::Transform;
using engine::Vec2;

/// Beyond any window, and well within an int.
constexpr float FarPixels = 1e6F;

Vec2 Snapped(Vec2 point) {
    return glm::floor(glm::clamp(point, -FarPixels, FarPixels) + 0.5F);
}

/// The pixels whose centres lie in the rectangle.
Box PixelsOf(const Rect& rect) {
    return {Snapped(rect.min), Snapped(rect.max)};
}

// The second case is a quarter turn, where the axes have changed places. The zeros are exact, so
// the slightest slant counts as turned.
bool IsUpright(const Transform& transform) {
    return (transform.xAxis.y == 0 && transform.yAxis.x == 0) || (transform.xAxis.x == 0 && transform.yAxis.y == 0);
}

Vec2 ScaleOf(const Transform& transform) {
    return {engine::Length(transform.xAxis), engine::Length(transform.yAxis)};
}

/// The map of the unit square onto the rectangle.
Transform Onto(const Rect& rect) {
    return {{rect.Size().x, 0}, {0, rect.Size().y}, rect.min};
}

// The pixel is 0xAARRGGBB. Both colours are premultiplied, and so is their product.
Color Multiplied(Color color, std::uint32_t pixel) {
    const Color other = Color::Bytes(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF, pixel >> 24);
    return {color.r * other.r, color.g * other.g, color.b * other.b, color.a * other.a};
}

/// A patch of the quad's colour, over `rect` under `transform`.
Patch Place(const Quad& quad, const Transform& transform, const Rect& rect) {
    const auto unit = [](float value) { return std::clamp(value, 0.0F, 1.0F); };
    const float alpha = unit(quad.color.a);
    Patch patch{.color = {unit(quad.color.r) * alpha, unit(quad.color.g) * alpha, unit(quad.color.b) * alpha, alpha}};
    const Vec2 from = transform.Point(rect.min);
    const Vec2 to = transform.Point(rect.max);
    if (IsUpright(transform)) {
        // A mirroring or quarter turn can make `from` the upper corner, hence the minimum and
        // maximum.
        patch.box = PixelsOf({glm::min(from, to), glm::max(from, to)});
        // A hairline must not vanish between two rows of pixels.
        if (quad.texture == nullptr) patch.box.max = glm::max(patch.box.max, patch.box.min + 1);
    } else {
        // In order around the outline.
        patch.corners = {from, transform.Point({rect.max.x, rect.min.y}), to,
                         transform.Point({rect.min.x, rect.max.y})};
        // The negative inset widens the bounds by a pixel, since a slanted edge also touches
        // pixels whose centres lie outside.
        patch.box = PixelsOf(transform.Bounds(rect).Inset(engine::Edges::All(-1)));
    }
    patch.box = patch.box.Intersection(PixelsOf(quad.clip));
    // A turned patch leaves the corners of its box bare, so it cannot hide what is below.
    patch.opaque = alpha == 1 && !patch.corners;
    return patch;
}

// Needs a patch from Place, whose opacity it can only take away. The stamp tells apart two
// contents of the same texture.
void Show(Patch& patch, const Picture& picture, const Transform& toTexture) {
    patch.opaque = patch.opaque && picture.opaque;
    patch.texture = &picture.texture;
    patch.stamp = picture.stamp;
    patch.toTexture = toTexture;
}

std::optional<std::uint32_t> PlainColorOf(const Picture& picture, const Rect& uv) {
    const Vec2 size = picture.pixels.size;
    const Box texels = PixelsOf({uv.min * size, uv.max * size});
    return PlainColorOf(picture.pixels, texels.Intersection({{0, 0}, picture.pixels.size}));
}

Patch TexturePatch(const Quad& quad, PictureCache& pictures) {
    Patch patch = Place(quad, quad.transform, quad.rect);
    // A mirrored quad has a negative uv size. For 200 pixels that show half of an 800 texel width,
    // 400 texels give 0.5 pixels per texel; the lower limit avoids division by zero.
    const Vec2 texels = glm::abs(quad.uv.Size()) * Vec2(quad.texture->GetSize());
    const Vec2 texelPixels = ScaleOf(quad.transform) * quad.rect.Size() / glm::max(texels, 1e-3F);
    // By the smaller scale, so that the stretched parts of a sliced sprite match its corners.
    const Picture& picture = pictures.Of(*quad.texture, std::min(texelPixels.x, texelPixels.y));

    // The middle of a sliced sprite is mostly one colour, or clear.
    const Rect topDown{{quad.uv.min.x, 1 - quad.uv.max.y}, {quad.uv.max.x, 1 - quad.uv.min.y}};
    // Only without a material, whose shader needs the texture.
    if (const auto plain = quad.material == nullptr ? PlainColorOf(picture, topDown) : std::nullopt) {
        // The patch needs no texture now. Clear texels bring its alpha to 0, and MakePatches then
        // drops it.
        patch.color = Multiplied(patch.color, *plain);
        patch.opaque = patch.opaque && *plain >> 24 == 0xFF;
        return patch;
    }

    const Transform flip{{1, 0}, {0, -1}, {0, 1}};
    // Read from the right: a pixel goes to the quad's unit square, then to its uv, then upside
    // down, because uv runs upward and the texture's rows downward.
    Show(patch, picture, flip * Onto(quad.uv) * (quad.transform * Onto(quad.rect)).Inverse());
    patch.filter = quad.texture->GetFilter();
    if (quad.material == nullptr) return patch;
    patch.material = quad.material;
    patch.shownSize = glm::abs(quad.uv.Size());
    patch.texelPixels = texelPixels;
    return patch;
}

Patch TextPatch(Quad quad, const PaintableText& text, PaintableText::Layer layer, PictureCache& pictures) {
    const Vec2 scale = ScaleOf(quad.transform);
    // The larger scale keeps the text sharp along both axes, and the lower limit keeps the divisor
    // below above zero.
    const TextPicture& picture = pictures.Of(text, layer, std::max({scale.x, scale.y, 0.01F}));
    if (picture.ink.IsEmpty()) return {};

    // From the picture's pixels, which run down from the text's upper left corner, to the
    // window's, which run up.
    Transform toPixels{quad.transform.xAxis / picture.pixelsPerUnit, -quad.transform.yAxis / picture.pixelsPerUnit,
                       quad.transform.Point({quad.rect.min.x, quad.rect.max.y})};
    // At one texel per pixel, whole-numbered axes and origin put each texel exactly on a pixel, so
    // point sampling copies the text without blur.
    const bool texelForPixel = IsUpright(toPixels) && glm::distance(ScaleOf(toPixels), Vec2(1)) < 1e-4F;
    if (texelForPixel) toPixels = {Snapped(toPixels.xAxis), Snapped(toPixels.yAxis), Snapped(toPixels.origin)};

    // This layer has colours of its own, so the quad lends it only its alpha.
    if (layer == PaintableText::Layer::Coloured) quad.color = Color::White().WithAlpha(quad.color.a);
    const Rect ink{picture.ink.min, picture.ink.max};
    Patch patch = Place(quad, toPixels, ink);
    Show(patch, picture, (toPixels * Onto(ink)).Inverse());
    patch.filter = texelForPixel ? engine::Filter::Point : engine::Filter::Bilinear;
    return patch;
}

}  // namespace

void MakePatches(const engine::DrawList& list, PictureCache& pictures, std::vector<Patch>& patches) {
    const Box window{{0, 0}, list.size};
    patches.assign(1, {.box = window, .color = Color::Black(), .opaque = true});
    const auto add = [&](Patch patch) {
        patch.box = patch.box.Intersection(window);
        if (!patch.box.IsEmpty() && patch.color.a > 0) patches.push_back(patch);
    };

    for (const Quad& quad : list.quads) {
        if (const auto* text = dynamic_cast<const PaintableText*>(quad.text)) {
            // Later patches lie on top, so the coloured layer covers the tinted one.
            for (const auto layer : {PaintableText::Layer::Tinted, PaintableText::Layer::Coloured}) {
                if (text->Has(layer)) add(TextPatch(quad, *text, layer, pictures));
            }
        } else {
            add(quad.texture != nullptr ? TexturePatch(quad, pictures) : Place(quad, quad.transform, quad.rect));
        }
    }
}

}  // namespace host

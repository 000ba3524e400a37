#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "host/render/picture_cache.h"

namespace host {

/// A quad of the draw list, worked out in pixels. Equal patches give equal pixels.
struct Patch {
    /// All the pixels it may touch.
    Box box;
    /// The corners of a patch that is not upright. An upright one fills its box.
    std::optional<std::array<engine::Vec2, 4>> corners;
    /// Premultiplied.
    engine::Color color;
    /// Whether it hides all that is under its box.
    bool opaque = false;

    const GlTexture* texture = nullptr;
    std::uint64_t stamp = 0;
    engine::Filter filter = engine::Filter::Bilinear;
    /// From pixels to texture coordinates.
    engine::Transform toTexture;

    const engine::Material* material = nullptr;
    // Of a patch with a material, for its shader
    engine::Vec2 shownSize{0};
    engine::Vec2 texelPixels{0};

    bool operator==(const Patch&) const = default;
};

/// The whole picture, back to front, beginning with its black ground. Nothing in it is clear.
void MakePatches(const engine::DrawList& list, PictureCache& pictures, std::vector<Patch>& patches);

}  // namespace host

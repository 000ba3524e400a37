/*
 * Uploads textures and texts to GL on first use and hands out the same pictures until they go
 * stale. BeginFrame must come before the first call to Of, because frame 0 marks an entry as new.
 * Art is loaded once for each level, other textures are copied when their revision changes, and
 * texts are painted again when their scale does. All of them end in Fill, which stamps the new
 * contents.
 */
#include "host/render/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "host/heap.h"

namespace host {
namespace {

constexpr std::uint64_t FramesKeptUnseen = 60 * 60;
constexpr std::size_t MostPixelsKept = 192UL * 192;
constexpr int LeastBackdropPixels = 1'000'000;
constexpr int MostHalvings = 5;
/// By how much a moving text may be stretched before it is painted afresh.
constexpr float MostTextStretch = 1.4F;

// 0.2 pixels per texel doubles to 0.4 and 0.8, which makes two halvings. The limit lies just above
// a half, so that a rounding error does not cost exactly half-sized art its halving.
int HalvingsFor(float pixelsPerTexel) {
    int level = 0;
    for (; level < MostHalvings && pixelsPerTexel < 0.501F; ++level) pixelsPerTexel *= 2;
    return level;
}

// With a factor of 1 this is equality. A picture not yet painted has scale 0 and matches no
// positive one.
bool IsWithin(float factor, float a, float b) {
    return a <= b * factor && b <= a * factor;
}

}  // namespace

void PictureCache::BeginFrame() {
    ++_Frame;
    const auto isSpent = [this](const auto& item) {
        // The maps are keyed by address, which a new object may take over once the old one has
        // ended.
        return item.second.source.expired() || _Frame - item.second.lastFrame > FramesKeptUnseen;
    };
    // Asked before the erasing, which removes the evidence.
    const bool sceneIsOver =
        std::ranges::any_of(_Textures, [&](const auto& item) { return item.second.isBackdrop && isSpent(item); });
    std::erase_if(_Textures, isSpent);
    std::erase_if(_Texts, isSpent);
    if (sceneIsOver) TrimHeap();
}

const Picture& PictureCache::Of(const engine::Texture& texture, float pixelsPerTexel) {
    TextureEntry& entry = _Textures[&texture];
    if (std::exchange(entry.lastFrame, _Frame) == 0) {
        entry.source = texture.weak_from_this();
        entry.isBackdrop = texture.GetSize().x * texture.GetSize().y >= LeastBackdropPixels;
    }

    const int level = texture.IsAsset() ? HalvingsFor(pixelsPerTexel) : 0;
    Picture& picture = entry.levels[level];
    if (texture.IsAsset()) {
        if (picture.stamp == 0) LoadArt(picture, texture, level);
    } else if (std::exchange(entry.revision, texture.GetRevision()) != texture.GetRevision()) {
        CopyPixels(picture, texture);
    }
    return picture;
}

const TextPicture& PictureCache::Of(const PaintableText& text, PaintableText::Layer layer, float pixelsPerUnit) {
    TextEntry& entry = _Texts[&text];
    if (std::exchange(entry.lastFrame, _Frame) == 0) entry.source = text.weak_from_this();

    auto& [picture, lastAskedScale] = entry.layers[layer];
    // The same scale twice running means rest, and then only an exact match will do. Painted at 2
    // and asked for 2.5, a text is stretched; asked for 2.5 again, it is painted anew.
    const bool atRest = std::exchange(lastAskedScale, pixelsPerUnit) == pixelsPerUnit;
    if (IsWithin(atRest ? 1 : MostTextStretch, picture.pixelsPerUnit, pixelsPerUnit)) return picture;

    const auto [bitmap, margin] = text.Paint(layer, pixelsPerUnit);
    Box ink = InkOf(bitmap);
    // A clear rim gives a turned or stretched text a soft edge.
    if (!ink.IsEmpty()) ink = Box{ink.min - 1, ink.max + 1}.Intersection({{0, 0}, bitmap.size});
    Fill(picture, Cropped(bitmap, ink));
    picture.pixelsPerUnit = pixelsPerUnit;
    // Ink that starts at 10 in a bitmap with a margin of 4 starts at 6 from the text's corner.
    picture.ink = {ink.min - margin, ink.max - margin};
    return picture;
}

void PictureCache::Fill(Picture& picture, const Bitmap& bitmap) {
    picture.texture.Upload(bitmap);
    // Counts from 1, as 0 means never filled.
    picture.stamp = ++_LastStamp;
}

void PictureCache::LoadArt(Picture& picture, const engine::Texture& texture, int level) {
    Bitmap bitmap = ReadPng(_AssetsFolder / texture.GetName());
    for (; level > 0; --level) bitmap = Halved(bitmap);
    Fill(picture, bitmap);
    picture.opaque = IsOpaque(bitmap);
    // Moved last, since the steps above still read it. The limit applies to the size after
    // halving.
    if (bitmap.pixels.size() <= MostPixelsKept) picture.pixels = std::move(bitmap);
}

void PictureCache::CopyPixels(Picture& picture, const engine::Texture& texture) {
    picture.opaque = texture.GetAlpha() == engine::Texture::Alpha::Opaque;
    const std::uint32_t leastAlpha = picture.opaque ? 0xFF000000 : 0;
    _Converted.size = texture.GetSize();
    _Converted.pixels.resize(texture.GetPixels().size() / sizeof(std::uint32_t));
    std::memcpy(_Converted.pixels.data(), texture.GetPixels().data(), texture.GetPixels().size());
    for (std::uint32_t& pixel : _Converted.pixels) {
        // Swaps red and blue, so 0x80112233 becomes 0x80332211, and then premultiplies. For an
        // opaque texture `leastAlpha` forces alpha to 0xFF, whatever the source holds.
        pixel = Premultiplied(leastAlpha | (pixel & 0xFF00FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF));
    }
    Fill(picture, _Converted);
}

}  // namespace host

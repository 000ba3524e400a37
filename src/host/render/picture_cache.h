#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "host/render/gl_texture.h"
#include "host/text/pango_shaper.h"

namespace host {

/// Pixels that are ready to be drawn.
struct Picture {
    GlTexture texture;
    /// No two contents ever have the same stamp.
    std::uint64_t stamp = 0;
    bool opaque = false;
    /// Kept of small art only, in which plain stretches are worth looking for.
    Bitmap pixels;
};

/// One layer of a text, cropped to its ink.
struct TextPicture : Picture {
    float pixelsPerUnit = 0;
    /// In its own pixels, from the upper left corner of the text's rectangle, y downward.
    Box ink;
};

/// Keeps the engine's textures and texts in the GL context for as long as they live and are shown.
class PictureCache {
public:
    explicit PictureCache(std::filesystem::path assetsFolder) : _AssetsFolder(std::move(assetsFolder)) {}

    /// Lets go of what has ended or has long been out of sight. What was handed out before is then void.
    void BeginFrame();

    /// Art that is drawn at less than half its size comes reduced, so that no texel is skipped.
    const Picture& Of(const engine::Texture& texture, float pixelsPerTexel);
    /// A text that is growing or shrinking may come at a scale near the one asked for, until it comes to rest.
    const TextPicture& Of(const PaintableText& text, PaintableText::Layer layer, float pixelsPerUnit);

private:
    struct Entry {
        std::weak_ptr<const void> source;
        std::uint64_t lastFrame = 0;
    };
    struct TextureEntry : Entry {
        std::uint64_t revision = 0;
        /// When so large a picture goes, a whole scene has gone, and its memory is worth giving back.
        bool isBackdrop = false;
        /// By the number of times it was halved.
        std::map<int, Picture> levels;
    };
    struct TextEntry : Entry {
        struct Layer {
            TextPicture picture;
            float lastAskedScale = 0;
        };
        std::map<PaintableText::Layer, Layer> layers;
    };

    void Fill(Picture& picture, const Bitmap& bitmap);
    void LoadArt(Picture& picture, const engine::Texture& texture, int level);
    void CopyPixels(Picture& picture, const engine::Texture& texture);

    std::filesystem::path _AssetsFolder;
    std::unordered_map<const engine::Texture*, TextureEntry> _Textures;
    std::unordered_map<const PaintableText*, TextEntry> _Texts;
    Bitmap _Converted;
    std::uint64_t _Frame = 0;
    std::uint64_t _LastStamp = 0;
};

}  // namespace host

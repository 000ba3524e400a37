#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

enum class Filter { Point, Bilinear };

/// A picture that can be drawn: either RGBA bytes that the application uploads, or a file among the assets.
/// Always held by `std::shared_ptr`; a renderer lets go of its own copy once the texture is gone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Whether the fourth byte of a pixel counts. An opaque texture hides what is under it, which is then not drawn.
    enum class Alpha { Opaque, Straight };

    struct AssetFile {
        std::string path;
        IVec2 size;
    };

    explicit Texture(AssetFile file);
    /// Starts black.
    Texture(std::string name, IVec2 size, Alpha alpha = Alpha::Opaque);
    /// The picture file at that path below the assets folder.
    static std::shared_ptr<Texture> FromAsset(const std::string& path);

    /// Of an asset, its path.
    const std::string& GetName() const { return _Name; }
    IVec2 GetSize() const { return _Size; }
    bool IsAsset() const { return _Pixels.empty(); }
    Alpha GetAlpha() const { return _Alpha; }

    /// Takes RGBA bytes, top row first. False, with nothing changed, unless they are exactly the texture's size.
    bool Upload(std::span<const std::uint8_t> pixels);
    std::span<const std::uint8_t> GetPixels() const { return _Pixels; }
    /// Grows with every upload that changes a pixel.
    std::uint64_t GetRevision() const { return _Revision; }

    void SetFilter(Filter filter) { _Filter = filter; }
    Filter GetFilter() const { return _Filter; }

private:
    std::string _Name;
    IVec2 _Size;
    std::vector<std::uint8_t> _Pixels;
    Alpha _Alpha;
    Filter _Filter = Filter::Bilinear;
    std::uint64_t _Revision = 1;
};

/// A picture for an `Image`; null for none.
using Sprite = std::shared_ptr<const Texture>;

/// The art of that name: "ui/plate" is made from assets/art/ui/plate.svg. Cheap: the pixels are read when first drawn.
Sprite LoadSprite(std::string_view name);
/// Forgets the sprites that nothing shows or holds. Every scene load does this too.
void UnloadUnusedAssets();

}  // namespace engine

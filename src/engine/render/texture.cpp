#include "engine/render/texture.h"

#include <algorithm>
#include <map>

#include "engine/base/run_local.h"
#include "engine/host/host.h"

namespace engine {
namespace {

constexpr std::size_t BytesPerPixel = 4;

struct Sprites : std::map<std::string, Sprite, std::less<>> {};

}  // namespace

Texture::Texture(std::string name, IVec2 size, Alpha alpha)
    : _Name(std::move(name)),
      _Size(std::max(size.x, 1), std::max(size.y, 1)),
      _Pixels(BytesPerPixel * _Size.x * _Size.y),
      _Alpha(alpha) {}

Texture::Texture(AssetFile file) : _Name(std::move(file.path)), _Size(file.size), _Alpha(Alpha::Straight) {}

bool Texture::Upload(std::span<const std::uint8_t> pixels) {
    if (pixels.size() != _Pixels.size()) return false;
    // A paused game gives the same picture again and again, which then need not be drawn again.
    if (std::equal(pixels.begin(), pixels.end(), _Pixels.begin())) return true;
    // GCC 12's std::ranges::copy goes byte by byte here, which takes ten times as long.
    std::copy(pixels.begin(), pixels.end(), _Pixels.begin());
    ++_Revision;
    return true;
}

std::shared_ptr<Texture> Texture::FromAsset(const std::string& path) {
    return std::make_shared<Texture>(AssetFile{path, GetHost().GetPictureSize(path)});
}

Sprite LoadSprite(std::string_view name) {
    auto& sprites = RunLocal<Sprites>();
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
    return sprites.emplace(name, Texture::FromAsset("art/" + std::string(name) + ".png")).first->second;
}

void UnloadUnusedAssets() {
    std::erase_if(RunLocal<Sprites>(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine

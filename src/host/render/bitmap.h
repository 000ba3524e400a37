#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "host/render/box.h"

namespace host {

/// Pixels in memory, top row first, each a premultiplied 0xAARRGGBB.
struct Bitmap {
    engine::IVec2 size{0};
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    /// Starts clear.
    explicit Bitmap(engine::IVec2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * size.x; }
    const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * size.x; }
};

constexpr std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0xFF) return pixel;
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Half as wide and high, rounded up.
Bitmap Halved(const Bitmap& bitmap);
Bitmap Cropped(const Bitmap& bitmap, const Box& box);
/// The smallest box around all that is not clear.
Box InkOf(const Bitmap& bitmap);
bool IsOpaque(const Bitmap& bitmap);
/// The colour of the pixels in the box, if they all have the same.
std::optional<std::uint32_t> PlainColorOf(const Bitmap& bitmap, const Box& box);

// A picture that cannot be read is a `FatalError`.

/// Reads no more than the file's header.
engine::IVec2 ReadPngSize(const std::filesystem::path& file);
Bitmap ReadPng(const std::filesystem::path& file);
[[nodiscard]] bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace host

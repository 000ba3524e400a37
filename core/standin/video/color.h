#pragma once

#include <bit>
#include <cstdint>

namespace standin {

/// A pixel as it lies in the frame: the bytes red, green, blue and alpha.
using Color = std::uint32_t;
static_assert(std::endian::native == std::endian::little);

constexpr int Opaque = 256;

/// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex) {
    return 0xFF000000 | (hex & 0xFF) << 16 | (hex & 0xFF00) | hex >> 16;
}

/// `share` of `to`, from 0 to Opaque.
constexpr Color Mix(Color from, Color to, int share) {
    const auto weight = static_cast<std::uint32_t>(share);
    const auto blend = [&](Color mask) {
        return ((from & mask) * (Opaque - weight) + (to & mask) * weight) >> 8 & mask;
    };
    return 0xFF000000 | blend(0xFF00FF) | blend(0xFF00);
}

constexpr Color Black = Rgb(0x000000);
constexpr Color Night = Rgb(0x0A0F24);
constexpr Color Slate = Rgb(0x33437A);
constexpr Color Grey = Rgb(0x93A1CC);
constexpr Color White = Rgb(0xF4F7FF);
constexpr Color Cyan = Rgb(0x22D3EE);
constexpr Color Gold = Rgb(0xFFB020);
constexpr Color Pink = Rgb(0xFF3D6E);
constexpr Color Lime = Rgb(0x6CFF00);

constexpr Color PlayerColor(int player) {
    return player == 0 ? Cyan : Lime;
}

}  // namespace standin

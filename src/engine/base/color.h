/*
 * Represents colours as four floats, builds them from bytes or constants, and blends them channel
 * by channel.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        // Dividing by 255 makes a full byte exactly 1; 128 becomes about 0.502.
        return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

// Opacity is blended apart from the colour, so fading White to Clear passes through half-opaque
// grey at 0.5. To fade without darkening, blend to the same colour with WithAlpha(0).
constexpr Color Mix(Color from, Color to, float t) {
    const auto mix = [t](float x, float y) { return x * (1 - t) + y * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace engine

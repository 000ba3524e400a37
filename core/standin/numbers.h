#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace standin {

constexpr int Second = 60;  // frames

/// A well-mixed number that is never negative, for whatever should look random and be the same every time.
constexpr int Hash(int value) {
    auto bits = (static_cast<std::uint32_t>(value) + 1) * 0x9E3779B1u;
    bits = (bits ^ (bits >> 15)) * 0x85EBCA6Bu;
    return static_cast<int>((bits ^ (bits >> 13)) >> 1);
}

/// Close to a sine: from -256 to 256, with a period of 256.
constexpr int Wave(int phase) {
    const int half = phase & 127;
    const int height = half * (128 - half) / 16;
    return (phase & 128) != 0 ? -height : height;
}

constexpr int Approach(int value, int target, int step) {
    return std::clamp(target, value - step, value + step);
}

constexpr void CountDown(int& frames) {
    if (frames > 0) --frames;
}

/// The entry of a table that an enumerator stands for.
template <class Table, class Enum>
constexpr auto& At(Table& table, Enum key) {
    return table[static_cast<std::size_t>(key)];
}

constexpr std::uint32_t ToBcd(int value) {
    std::uint32_t packed = 0;
    for (int shift = 0; shift < 32; shift += 4, value /= 10) packed |= static_cast<std::uint32_t>(value % 10) << shift;
    return packed;
}

}  // namespace standin

/*
 * Steps the core with chosen input, saves and loads its state, and reduces its pictures to hashes
 * that tests can compare. The core's functions take no handle, so the helpers all act on one
 * shared core, which has to be started first.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include "morvane.h"

/// The core, driven through its C interface alone.
namespace test::board {

// The buttons stay set after the last frame, until the next call changes them.
inline void Hold(std::uint32_t buttons, int frames) {
    MORVANE_SetButtons(buttons);
    for (int frame = 0; frame < frames; ++frame) MORVANE_StepFrame();
}

inline std::size_t Picture() {
    const auto* pixels = reinterpret_cast<const char*>(MORVANE_GetFrameBuffer());
    return std::hash<std::string_view>()({pixels, MORVANE_FRAMEBUFFERSIZE});
}

inline std::vector<std::uint8_t> Snapshot() {
    std::vector<std::uint8_t> bytes(MORVANE_GetStateSize());
    // A refused save gives an empty vector.
    if (MORVANE_SaveState(bytes.data(), MORVANE_GetStateSize()) != 1) bytes.clear();
    return bytes;
}

inline bool Load(const std::vector<std::uint8_t>& bytes) {
    return MORVANE_LoadState(bytes.data(), static_cast<int>(bytes.size())) == 1;
}

/// Plays random input words, each for a few frames, and sums up the pictures.
inline std::size_t Replay(
    unsigned seed, int words, const std::function<void()>& between = [] {}) {
    std::mt19937 random(seed);
    std::size_t sum = 0;
    for (int word = 0; word < words; ++word) {
        const auto buttons = static_cast<std::uint32_t>(random());
        // Words 0, 8, 16 and so on are used raw; the others have A forced down and B forced up.
        Hold(word % 8 == 0 ? buttons : (buttons | MORVANE_P1_BUTTONA) & ~MORVANE_P1_BUTTONB, 7);
        between();
        sum = sum * 31 + Picture();
    }
    return sum;
}

}  // namespace test::board

/*
 * Holds the input record that the queues and the endpoint exchange, with the mark for having no
 * frame.
 */
#pragma once

#include <cstdint>

namespace QX_Framework::Network {

// One below frame 0, so that adding 1 gives the first frame.
inline constexpr std::int32_t NoFrame = -1;

/// One player's input word for one frame.
struct GameInput {
    std::int32_t Frame = NoFrame;
    std::uint32_t Controller = 0;

    static GameInput Create(std::int32_t iframe, std::uint32_t controller = 0) { return {iframe, controller}; }
    void Copy(const GameInput& scr) { *this = scr; }
    // The frame stays.
    void Clear() { Controller = 0; }
    bool Equals(const GameInput& other, bool bitsonly) const {
        return Controller == other.Controller && (bitsonly || Frame == other.Frame);
    }

    bool operator==(const GameInput&) const = default;
};

}  // namespace QX_Framework::Network

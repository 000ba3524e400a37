/*
 * Turns frame time into a whole number of sound frames and sums all live players into one reused
 * buffer.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::span<const float> Mixer::Mix(float seconds) {
    _FramesOwed += static_cast<double>(seconds) * SampleRate;
    const double frames = std::floor(_FramesOwed);
    // The fraction is carried over: at 1/256 second, 187.5 frames are due, so calls give 187 and
    // 188 in turn.
    _FramesOwed -= frames;
    // Rounding makes a frame one sample longer now and then.
    _Mix.reserve(static_cast<std::size_t>(seconds * SampleRate + 2) * AudioClip::Channels);
    _Mix.assign(static_cast<std::size_t>(frames) * AudioClip::Channels, 0.0F);

    std::erase_if(_Players, [](const auto& player) { return !player; });
    for (const auto& player : _Players) {
        if (player->IsLive()) player->AddTo(_Mix);
    }
    // Clamped only after summing, so that loud players can still cancel each other out.
    for (float& sample : _Mix) sample = std::clamp(sample, -1.0F, 1.0F);
    return _Mix;
}

}  // namespace engine

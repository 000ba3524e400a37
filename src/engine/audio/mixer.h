#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_player.h"

namespace engine {

/// Sums the playing audio players. It runs on frame time, like whoever writes into a playing clip, so that the two
/// cannot drift apart, whatever the sound device does.
class Mixer {
public:
    static constexpr int SampleRate = 48'000;

    void Add(AudioPlayer& player) { _Players.emplace_back(player); }
    /// The next `seconds` of interleaved stereo, valid until the next call.
    std::span<const float> Mix(float seconds);

private:
    std::vector<Handle<AudioPlayer>> _Players;
    std::vector<float> _Mix;
    double _FramesOwed = 0;
};

}  // namespace engine

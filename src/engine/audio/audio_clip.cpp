/*
 * Stores clips as 16-bit samples and fills them from floats or from a sound that the host loads.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/host/host.h"

namespace engine {

AudioClip::AudioClip(std::string name, int frames)
    : AudioClip(std::move(name), std::vector<std::int16_t>(std::max(frames, 0) * Channels)) {}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : _Name(std::move(name)), _Samples(std::move(samples)) {}

void AudioClip::SetData(std::span<const float> samples, int offsetFrames) {
    if (_Samples.empty() || offsetFrames < 0) return;
    // An offset beyond the end wraps as well: in a clip of 100 frames, frame 250 is sample 500 %
    // 200 = 100, the start of frame 50.
    std::size_t index = static_cast<std::size_t>(offsetFrames) * Channels % _Samples.size();
    for (const float sample : samples) {
        const float scaled = std::clamp(sample, -1.0F, 1.0F) * FullScale(sample > 0);
        // The cast cuts toward zero, so half a step away from zero is added first to round to the
        // nearest value. Even -1 fits: -32768.5 is cut to -32768.
        _Samples[index] = static_cast<std::int16_t>(scaled + (sample > 0 ? 0.5F : -0.5F));
        if (++index == _Samples.size()) index = 0;
    }
}

std::shared_ptr<AudioClip> LoadAudioClip(std::string_view name) {
    return std::make_shared<AudioClip>(std::string(name), GetHost().LoadSound("sounds/" + std::string(name) + ".wav"));
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// 16-bit stereo sound at the mixer's rate. A frame is one left and one right sample.
class AudioClip {
public:
    static constexpr int Channels = 2;

    /// Silence of that length.
    AudioClip(std::string name, int frames);
    AudioClip(std::string name, std::vector<std::int16_t> samples);

    const std::string& GetName() const { return _Name; }
    int GetFrames() const { return static_cast<int>(_Samples.size()) / Channels; }

    /// Writes interleaved samples from -1 to 1, starting at a frame and wrapping at the clip's end; also while it
    /// plays.
    void SetData(std::span<const float> samples, int offsetFrames);
    /// The interleaved sample at `index`, from -1 to 1.
    float GetSample(std::size_t index) const {
        const std::int16_t sample = _Samples[index];
        return sample / FullScale(sample > 0);
    }

private:
    static constexpr float FullScale(bool positive) { return positive ? 32767.0F : 32768.0F; }

    std::string _Name;
    std::vector<std::int16_t> _Samples;
};

/// The sound of that name: "select" is assets/sounds/select.wav.
std::shared_ptr<AudioClip> LoadAudioClip(std::string_view name);

}  // namespace engine

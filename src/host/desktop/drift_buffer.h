#pragma once

#include <span>
#include <vector>

namespace host {

/// Carries interleaved stereo from the frame loop to a sound device, whose clock runs a little faster or slower.
///
/// It keeps its level by playing imperceptibly faster or slower, so in steady state nothing is dropped or repeated.
/// When it runs dry it is silent until it has filled again; when the device has stalled it skips to the present.
class DriftBuffer {
public:
    // In frames of sound

    /// The delay it aims for: 50 ms.
    static constexpr int Level = 2400;
    static constexpr int Capacity = 3 * Level;

    DriftBuffer();

    void Write(std::span<const float> samples);
    void Read(std::span<float> samples);

private:
    int Frames() const;
    void Drop(int frames);

    std::vector<float> _Samples;
    /// How far reading has come beyond the second frame; the first is kept to interpolate with.
    double _Position = 0;
    double _AverageLevel = Level;
    bool _Filling = true;
};

}  // namespace host

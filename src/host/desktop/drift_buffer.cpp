/*
 * Queues samples as they come and resamples them on the way out, at a speed that steers the queue
 * towards its level. Reading starts only once enough is queued, and after running dry it waits for
 * that again.
 */
#include "host/desktop/drift_buffer.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"

namespace host {
namespace {

constexpr std::ptrdiff_t Channels = engine::AudioClip::Channels;
/// A twelfth of a semitone.
constexpr double MostSpeedChange = 0.005;
/// The level is averaged over about a second, so that the pitch does not follow the rhythm of the frames.
constexpr double AveragingFrames = 48'000;
constexpr int InterpolatedFrames = 4;

/// The Catmull-Rom curve between `b` and `c`.
float Interpolate(float a, float b, float c, float d, float t) {
    return b + 0.5F * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

DriftBuffer::DriftBuffer() {
    _Samples.reserve(2 * Channels * Capacity);
}

int DriftBuffer::Frames() const {
    return static_cast<int>(std::ssize(_Samples) / Channels);
}

void DriftBuffer::Drop(int frames) {
    _Samples.erase(_Samples.begin(), _Samples.begin() + Channels * frames);
}

void DriftBuffer::Write(std::span<const float> samples) {
    _Samples.insert(_Samples.end(), samples.begin(), samples.end());
    if (Frames() <= Capacity) return;
    // The oldest sound goes, leaving the newest 2400 frames. The average restarts too, or the old
    // surplus would go on speeding up playback.
    Drop(Frames() - Level);
    _AverageLevel = Level;
}

void DriftBuffer::Read(std::span<float> samples) {
    std::ranges::fill(samples, 0.0F);
    const int wanted = static_cast<int>(std::ssize(samples) / Channels);
    // A full level must remain after this read, so 480 wanted frames need 2880 queued.
    if (_Filling && Frames() < Level + wanted) return;
    _Filling = false;

    _AverageLevel += (Frames() - wanted - _AverageLevel) * std::min(wanted / AveragingFrames, 1.0);
    // Half a level off gives the full change: an average of 3600 plays at 1.005, one of 1200 at
    // 0.995.
    const double speed = 1 + MostSpeedChange * std::clamp(2 * (_AverageLevel - Level) / Level, -1.0, 1.0);
    for (int frame = 0; frame < wanted; ++frame, _Position += speed) {
        const int first = static_cast<int>(_Position);
        // The curve needs four frames; short of them, the rest stays silent.
        _Filling = first + InterpolatedFrames > Frames();
        if (_Filling) break;
        for (int channel = 0; channel < Channels; ++channel) {
            const auto at = [&](int offset) { return _Samples[Channels * (first + offset) + channel]; };
            samples[Channels * frame + channel] =
                Interpolate(at(0), at(1), at(2), at(3), static_cast<float>(_Position - first));
        }
    }
    const int played = static_cast<int>(_Position);
    Drop(played);
    // The fraction carries over, so the next read joins on smoothly.
    _Position -= played;
}

}  // namespace host

#pragma once

#include <chrono>

namespace host {

/// Gives each frame an absolute deadline, so that the rate holds however long single frames and sleeps take.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Frames that are later than this are not made up for: the game goes on from where it stood.
    static constexpr std::chrono::milliseconds LongestCatchUp{70};

    void SetRate(int framesPerSecond);
    /// Every frame stands for the same time, as the core makes one picture and one frame of sound in each.
    float GetFrameTime() const { return 1.0F / static_cast<float>(_Rate); }

    /// When the next frame is due; in the past while frames are made up for.
    Clock::time_point NextDeadline(Clock::time_point now);

private:
    int _Rate = 60;
    Clock::time_point _Deadline;
};

}  // namespace host

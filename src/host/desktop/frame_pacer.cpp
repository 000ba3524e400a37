/*
 * Steps a deadline on by one frame at each call.
 */
#include "host/desktop/frame_pacer.h"

namespace host {

void FramePacer::SetRate(int framesPerSecond) {
    if (framesPerSecond > 0) _Rate = framesPerSecond;
}

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point now) {
    _Deadline += Clock::duration(std::chrono::seconds(1)) / _Rate;
    // The frames missed are given up, not run in a burst.
    if (now - _Deadline > LongestCatchUp) _Deadline = now;
    return _Deadline;
}

}  // namespace host

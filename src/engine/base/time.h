#pragma once

#include <cstdint>

namespace engine {

/// Seconds that the current frame stands for. A long stall counts as `Engine::MaxFrameTime`.
float DeltaTime();
/// The sum of all frame times so far.
double GameTime();
/// The number of the current frame; 0 before the first.
std::uint64_t FrameCount();
/// Seconds on the host's steady clock since the program started.
double RealTime();

/// The local wall-clock time in ticks: 100 nanoseconds since 00:00 on 1 January of year 1.
std::int64_t LocalTicks();
inline constexpr std::int64_t TicksPerSecond = 10'000'000;

struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// Ticks outside the years 1 to 9999 give the nearest time within them.
CalendarTime CalendarFromTicks(std::int64_t ticks);

}  // namespace engine

/*
 * Answers questions about time from two sources: the engine for frame time and frame numbers, the
 * host for its clocks. Calendar dates are counted in ticks from FirstDay, in both directions of
 * the conversion.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <chrono>

#include "engine/engine.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;

constexpr chrono::local_days FirstDay{chrono::year{1} / 1 / 1};
// The length of the supported range; its end, the start of year 10000, is itself outside.
constexpr Ticks Span = chrono::local_days{chrono::year{10'000} / 1 / 1} - FirstDay;

}  // namespace

float DeltaTime() {
    return Engine::Current().GetDeltaTime();
}

double GameTime() {
    return Engine::Current().GetGameTime();
}

std::uint64_t FrameCount() {
    return Engine::Current().GetFrameCount();
}

double RealTime() {
    return GetHost().GetRealTime();
}

std::int64_t LocalTicks() {
    return Ticks(GetHost().GetWallClock() - FirstDay).count();
}

CalendarTime CalendarFromTicks(std::int64_t ticks) {
    // The last valid tick is one before the end of the span, so too large a value gives the last
    // moment of year 9999.
    const Ticks time(std::clamp<std::int64_t>(ticks, 0, Span.count() - 1));
    // Whole days give the date and the rest gives the clock: 864,000,000,000 ticks are one day, so
    // 2 January of year 1 at 00:00.
    const auto days = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(FirstDay + days);
    const chrono::hh_mm_ss clock(chrono::floor<chrono::seconds>(time - days));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

}  // namespace engine

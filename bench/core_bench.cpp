#include <benchmark/benchmark.h>

#include "core/board.h"

namespace {

/// A frame of the stand-in with its picture, in a race for one player or in a split screen.
void FrameWithPicture(benchmark::State& state, std::uint32_t starts) {
    constexpr std::uint32_t throttles = MORVANE_P1_BUTTONA | MORVANE_P2_BUTTONA;
    MORVANE_Start();
    MORVANE_SetGameMode(MORVANE_GAMEMODE_HISCORE);
    test::board::Hold(0, 60);
    test::board::Hold(starts, 1);
    test::board::Hold(throttles, 25 * 60);
    const auto race = test::board::Snapshot();

    int frame = 0;
    for (auto _ : state) {
        if (++frame % 3600 == 0) test::board::Load(race);
        test::board::Hold(throttles, 1);
        benchmark::DoNotOptimize(MORVANE_GetFrameBuffer());
    }
}
BENCHMARK_CAPTURE(FrameWithPicture, OnePlayer, MORVANE_P1_START)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWithPicture, TwoPlayers, MORVANE_P1_START | MORVANE_P2_START)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "allocation_counter.h"
#include "support/host/recording_core.h"
#include "support/players/gamer.h"

namespace {

/// One whole frame of the application in a game, without drawing, on a core that does next to nothing.
void FrameOfPlay(benchmark::State& state, test::Mode mode) {
    test::RecordingCore core;
    test::App app({.start = false});
    core.InstallIn(app.Host());
    test::Gamer player(app);
    player.StartGame(mode);
    core.SetPlaying(true);
    player.HoldPad(0, "A");
    app.Wait(1);

    const bench::AllocationCounter allocations(state);
    for (auto _ : state) app.Step();
}
BENCHMARK_CAPTURE(FrameOfPlay, Original, test::Mode::Original)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOfPlay, HiScore, test::Mode::HiScore)->Unit(benchmark::kMicrosecond);

}  // namespace

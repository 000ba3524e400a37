/*
 * Times the opening of pause menu pages during a game. A path lists the rows to tap: all but the
 * last are chosen once beforehand, and the last is tapped anew in each iteration, after which the
 * player returns for the next. The time handed to the benchmark is that of the slowest single
 * frame, not of the whole opening.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "support/players/menu_gamer.h"
#include "support/senses/sight.h"

namespace {

using ID = QX_Application::PauseMenuID;

/// The longest frame, with its texts shaped, from the tap on the last row of `path` until its page stands.
void OpeningPage(benchmark::State& state, const std::vector<int>& path) {
    constexpr int Frames = 30;
    test::App app({.start = false});
    test::MenuGamer player(app);
    player.StartGame(test::Mode::Original);
    player.OpenMenu();
    // The path needs at least one row. For Filter, the first two are chosen here and only the tap
    // on ID::Filter is repeated below.
    for (const int item : std::span(path).first(path.size() - 1)) player.Choose({item});

    for (auto _ : state) {
        // Finding the row and tapping it fall outside the clock; the steps below are timed one by
        // one.
        player.FingerDown(1, player.Locate(ID::GetCaption(path.back())));
        app.Devices().EndTouch(1);
        std::chrono::duration<double> longest{};
        for (int frame = 0; frame < Frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            app.Step();
            benchmark::DoNotOptimize(test::VisibleTexts());
            // The clock's difference has another duration type than longest, so std::max needs its
            // type named.
            longest = std::max<decltype(longest)>(longest, std::chrono::steady_clock::now() - start);
        }
        state.SetIterationTime(longest.count());
        // Only the first opening meets its texts and pictures for the first time.
        state.counters.try_emplace("first_ms", longest.count() * 1000);
        player.Return();
    }
}

// UseManualTime makes the benchmark take its times from SetIterationTime. The variadic part lets a
// path of several rows pass through despite its commas.
#define PAGE(name, ...)                                            \
    BENCHMARK_CAPTURE(OpeningPage, name, std::vector{__VA_ARGS__}) \
        ->UseManualTime()                                          \
        ->Iterations(30)                                           \
        ->Unit(benchmark::kMillisecond)

PAGE(Save, ID::OptionMenuSave);
PAGE(Settings, ID::OptionMenuSetting);
PAGE(Game, ID::OptionMenuSetting, ID::SettingMenuGame);
PAGE(Preferences, ID::OptionMenuSetting, ID::SettingMenuGame, ID::DetailSetting);
PAGE(Buttons, ID::OptionMenuSetting, ID::SettingMenuButton);
PAGE(Screen, ID::OptionMenuSetting, ID::SettingMenuDisplay);
PAGE(Filter, ID::OptionMenuSetting, ID::SettingMenuDisplay, ID::Filter);
PAGE(Layout, ID::OptionMenuSetting, ID::SettingMenuDisplay, ID::Layout);
PAGE(Placement, ID::OptionMenuSetting, ID::SettingMenuDisplay, ID::Layout, ID::LayoutHorizonCustom);
PAGE(Sound, ID::OptionMenuSetting, ID::SettingMenuSound);
PAGE(User, ID::OptionMenuSetting, ID::SettingMenuUser);
PAGE(VirtualPad, ID::OptionMenuSetting, ID::SettingMenuVirtualPad);
PAGE(PadLayout, ID::OptionMenuSetting, ID::SettingMenuVirtualPad, ID::VirtualPadEdit);

}  // namespace

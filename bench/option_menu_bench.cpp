/*
 * Times the option menu in two ways: whole application steps on a page that is already open, and
 * the opening of a page up to its first step and texts. Two page builders supply the loads, one
 * with many two-value rows and one with very long lists. The frame benchmark also counts heap
 * allocations, starting after the page has been opened and waited on.
 */
#include "allocation_counter.h"
#include "scenes/option/option_rows.h"
#include "support/senses/sight.h"
#include "support/stages/option_page.h"

namespace {

using namespace QX_Application;
using std::make_shared;
using Menu = GUIOptionMenu;

constexpr int Rows = 10;

/// The heaviest page there is: ten rows of a list and a slider each.
GUIMultiMenu& OpenTenRows(test::OptionPage& page) {
    GUIMultiMenu::InfoMulti info;
    for (int row = 0; row < Rows; ++row) {
        info.infoItems.push_back({row, "Row " + std::to_string(row),
                                  make_shared<Menu::ValueInfo>(test::NumberedLabels(17, " Button"), "3 Button", true),
                                  make_shared<Menu::SliderInfo>(0, 5, row % 5)});
    }
    return page.Open<GUIMultiMenu>(
        [&](GUIMultiMenu& menu, engine::Node& root) { menu.Init(info, scenes::TwoValueRow, root); });
}

void OpenLongLists(test::OptionPage& page) {
    // Each call of these lambdas makes a new object, so the four rows share no value info.
    const auto time = [] {
        return make_shared<Menu::RepeadValueInfo>(test::NumberedLabels(1799, " s"), "179 s",
                                                  std::vector<Menu::RepeatOffset>{{1, 10}, {10, 60}, {60, 0}}, false);
    };
    const auto toggle = [] { return make_shared<Menu::ToggleInfo>("No", "Yes", "Yes"); };
    page.Open({{{0, "Demo", toggle()}, {1, "Guide", toggle()}, {2, "Play", time()}, {3, "Continue", time()}}},
              {{2, "1798 s"}, {3, "1798 s"}});
}

/// A whole frame of the application, without drawing.
void FrameOfTenRows(benchmark::State& state, Menu::InputEvent input) {
    test::App app({.start = false});
    test::OptionPage page(app, DisplayDirection::LandScape);
    GUIMultiMenu& menu = OpenTenRows(page);
    app.Wait(1);
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        // Set again before every step, so that with Down the cursor is asked to move on each one.
        menu.SetInput(input);
        app.Step();
    }
}
BENCHMARK_CAPTURE(FrameOfTenRows, AtRest, Menu::InputEvent::None)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOfTenRows, CursorMoving, Menu::InputEvent::Down)->Unit(benchmark::kMicrosecond);

/// Ends the last page, builds the values and rows of the next, steps its first frame and shapes its texts.
void OpeningPage(benchmark::State& state, void (*open)(test::OptionPage&)) {
    test::App app({.start = false});
    test::OptionPage page(app, DisplayDirection::LandScape);
    for (auto _ : state) {
        // The app and the test page are built once; each pass opens its page over the one left by
        // the pass before.
        open(page);
        app.Step();
        benchmark::DoNotOptimize(test::VisibleTexts());
    }
}
// The lambda drops the reference that OpenTenRows returns, because OpeningPage takes a pointer to
// a function returning void.
BENCHMARK_CAPTURE(OpeningPage, TenRows, [](test::OptionPage& page) {
    OpenTenRows(page);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpeningPage, TwoLongLists, OpenLongLists)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Measures one application step over a list of 500 nodes, either untouched or with the list
 * shifted before each step. BuildList makes the tree, a short wait follows, and only then does the
 * allocation counter start, so building is kept out of both the time and the count.
 */
#include "allocation_counter.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout.h"
#include "support/app.h"

namespace {

using namespace engine;

/// A list of 100 animated rows of five nodes each.
Node& BuildList() {
    Node& list = test::AddCanvas().AddChild("List");
    list.Add<VerticalLayout>(8.0F);
    for (int index = 0; index < 100; ++index) {
        Node& row = list.AddChild("Row").SetHeight(96);
        auto& plate = row.AddChild("Plate").Add<Image>();
        row.AddChild("Icon").Place(anchor::Left, {0, 0}, {48, 48}).Add<Image>();
        row.AddChild("Label").Add<Text>(TextStyle{}, "Row " + std::to_string(index));
        row.AddChild("Value").Add<Text>(TextStyle{.align = Align::Right}, "100");
        row.Add<Animator>().AddState("Normal", 0.1F).Tint(plate, Color::Black());
    }
    return list;
}

void StepOf500Nodes(benchmark::State& state, bool moving) {
    test::App app(test::Bare());
    Node& list = BuildList();
    app.Wait(1);
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        // Flips y between 0 and 1, so that the position differs on every iteration: 1 - 0 = 1,
        // then 1 - 1 = 0.
        if (moving) list.SetPosition({0, 1 - list.GetPosition().y});
        app.Step();
    }
}
BENCHMARK_CAPTURE(StepOf500Nodes, AtRest, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepOf500Nodes, Moving, true)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Checks the life of nodes and components, scene loads, resources, canvas geometry and calendar
 * ticks. For the life cycle, Recorder components write each engine callback they get to a shared
 * log, and the tests compare the log's order with the one expected. Hooks in the recorders let a
 * test destroy objects in the middle of an update or a teardown. Taken empties the log, often just
 * to drop the entries of the set-up.
 */
#include <gmock/gmock.h>

#include "engine/base/fatal_error.h"
#include "engine/base/time.h"
#include "engine/scene/resources.h"
#include "support/app.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Events& events, std::string name) : _Events(events), _Name(std::move(name)) {}

    std::function<void()> onUpdate = [] {};
    // Runs before the "destroy" entry is written, while the component can still be used.
    std::function<void()> onDestroy = [] {};

protected:
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update() override {
        onUpdate();
        Note("update");
    }
    void OnGui() override { Note("gui"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDestroy() override {
        onDestroy();
        Note("destroy");
    }

private:
    void Note(const char* event) { _Events.push_back(_Name + " " + event); }

    Events& _Events;
    std::string _Name;
};

class SceneTest : public testing::Test {
protected:
    Recorder& Record(Node& parent, const std::string& name) {
        return parent.AddChild(name).Add<Recorder>(events, name);
    }
    Events Taken() { return std::exchange(events, {}); }

    // Declared before the app, so that it is still there when the app's teardown makes the last
    // recorders write to it.
    Events events;
    test::App app{test::Bare()};
};

TEST_F(SceneTest, AComponentRunsOnlyWhileLive) {
    Node& parent = GetSceneRoot().AddChild("Parent").SetActive(false);
    Recorder& recorder = Record(parent, "a");
    app.Step();
    // Awake comes even under an inactive parent, while Start waits until the parent is active.
    EXPECT_THAT(Taken(), ElementsAre("a awake"));

    parent.SetActive(true);
    app.Step(2);
    app.SetPaused(true);
    // The pause is reported without a further step.
    EXPECT_THAT(Taken(), ElementsAre("a start", "a update", "a gui", "a update", "a gui", "a pause"));

    recorder.SetEnabled(false);
    app.Step();
    EXPECT_THAT(Taken(), ElementsAre());
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAndItsHandlesThenReadAsEmpty) {
    Recorder& first = Record(GetSceneRoot(), "a");
    Recorder& child = Record(first.GetNode(), "b");
    const Handle<Recorder> handle(child);
    const Handle<Node> bystander(Record(GetSceneRoot(), "c").GetNode());
    first.onUpdate = [&] {
        child.Destroy();
        first.GetNode().Destroy();
    };
    first.onDestroy = [&] {
        // The parent hears of its destruction before its child does, so the child's handle is
        // still valid here.
        EXPECT_TRUE(handle);
        bystander->Destroy();
    };
    Taken();

    app.Step();
    // After a's update neither a nor b gets another update or gui call, but their destruction
    // waits until c has finished the frame. c, destroyed during that teardown, still goes in the
    // same step.
    EXPECT_THAT(Taken(), ElementsAre("a start", "b start", "c start", "a update", "c update", "c gui", "a destroy",
                                     "b destroy", "c destroy"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(bystander);
    EXPECT_THAT(GetSceneRoot().GetChildren(), ElementsAre());
}

TEST_F(SceneTest, ASceneLoadReplacesAllButThePersistentObjects) {
    RegisterScene("Next", [&](Node& root) { Record(root, "new"); });
    const Handle<Recorder> old(Record(GetSceneRoot(), "old"));
    Recorder& kept = Record(GetPersistentRoot(), "kept");

    const AsyncOperation load = LoadSceneAsync("Next");
    EXPECT_FALSE(load.IsDone());
    // The old scene stays whole until the next step carries out the load.
    EXPECT_TRUE(old);
    app.Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_FALSE(old);
    EXPECT_EQ(GetActiveSceneName(), "Next");
    EXPECT_THROW(LoadSceneAsync("Unknown"), FatalError);

    // At shutdown the persistent objects go first, so they can still find the scene's nodes.
    kept.onDestroy = [] { EXPECT_NE(GetSceneRoot().Find("new"), nullptr); };
    Taken();
    app.Stop();
    EXPECT_THAT(Taken(), ElementsAre("kept destroy", "new destroy"));
}

TEST_F(SceneTest, ResourcesArriveByNameAndTypeAndDoNotOutliveTheRun) {
    RegisterResource<Node>("Box", [](Node& parent) -> Node& { return parent.AddChild("Box"); });
    const auto request = LoadResourceAsync<Node>("Box");
    // Even a registered resource is not there before the next step.
    EXPECT_FALSE(request.GetAsset());
    app.Step();
    EXPECT_EQ(request.GetAsset()(GetSceneRoot()).GetName(), "Box");
    // The name matches but the type does not, so nothing is found.
    EXPECT_FALSE(LoadResource<Component>("Box"));

    app.Restart();
    EXPECT_FALSE(LoadResource<Node>("Box"));
}

TEST_F(SceneTest, ACanvasGrowsOnOneSideAndKeepsItsSizeWhenMinimised) {
    const Node& canvas = test::AddCanvas();
    const std::pair<IVec2, Vec2> cases[] = {
        {{1280, 720}, {1920, 1080}}, {{2400, 1080}, {2400, 1080}}, {{960, 720}, {1920, 1440}}, {{0, 0}, {1920, 1440}}};
    // The scale is the smaller of width / 1920 and height / 1080. For 960 x 720 that is 0.5,
    // giving 1920 x 1440 units; for 2400 x 1080 it is 1, and the width grows. A window of 0 x 0
    // keeps the last size.
    for (const auto& [window, units] : cases) {
        app.Host().window = window;
        app.Step();
        EXPECT_LT(Length(canvas.GetSize() - units), 0.01F) << window.x;
    }
    EXPECT_EQ(GetScreenSize(), Vec2(960, 720));
}

TEST_F(SceneTest, WhatIsAnchoredInATurnedRootMeetsTheWindowsEdges) {
    Node& root = test::AddCanvas().AddChild("Root");
    Node& corner = root.AddChild("Corner").Place(anchor::TopLeft, {30, -60}, {300, 150});
    // The window is 1280 x 720, so a unit is 2/3 of a pixel and the offset is 20 by 40 pixels. At
    // -90 the root's top left corner lies at the window's top right: 40 in from the right and 20
    // down gives 1240, 700.
    const std::pair<float, Vec2> cases[] = {{0, {20, 680}}, {-90, {1240, 700}}, {-180, {1260, 40}}, {-270, {40, 20}}};
    for (const auto& [degrees, pixels] : cases) {
        root.FillTurned(degrees);
        EXPECT_LT(Length(corner.GetWorldPosition() - pixels), 0.01F) << degrees;
        EXPECT_LT(Length(root.GetWorldRect().Size() - GetScreenSize()), 0.01F) << degrees;
    }
    corner.SetWorldPosition({500, 300});
    EXPECT_LT(Length(corner.WorldToLocal({500, 300})), 0.01F);
}

TEST_F(SceneTest, TicksAreLocalTimeSinceYearOne) {
    using namespace std::chrono;
    app.Host().wallClock = local_days{2000y / 2 / 29} + 13h + 5min + 9s;
    // Ticks are 100 ns long: 730178 days of 86400 s, plus 47109 s for 13:05:09, times ten million.
    EXPECT_EQ(LocalTicks(), 630'874'263'090'000'000);

    const CalendarTime time = CalendarFromTicks(LocalTicks());
    EXPECT_EQ(std::tie(time.year, time.month, time.day, time.hour, time.minute), std::tuple(2000, 2, 29, 13, 5));
    // Ticks outside the calendar are held at its first and last year.
    EXPECT_EQ(CalendarFromTicks(-1).year, 1);
    EXPECT_EQ(CalendarFromTicks(INT64_MAX).year, 9999);
}

}  // namespace
}  // namespace engine

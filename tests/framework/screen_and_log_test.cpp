/*
 * Checks the size of the virtual screen against the shape of the window, and the two developer
 * views against the lines they are given. Both tests change something, step the application and
 * read the result afterwards.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/controls/scroll_view.h"
#include "framework/log/debug_log_object.h"
#include "framework/log/on_screen_log.h"
#include "framework/screen_wrapper.h"
#include "support/app.h"
#include "support/senses/log_record.h"
#include "support/senses/sight.h"

namespace QX_Framework {
namespace {

TEST(Screen, GrowsOnOneSideToTheWindowsShapeInAnyDirection) {
    test::App app({.start = false});
    app.StartStage();
    ScreenWrapper& screen = ScreenWrapper::Instance();
    screen.SetDisplayDirection(DisplayDirection::Prtrait);
    // The smallest size is 1920 by 1080, and one side grows until the shape fits. A 2048 by 1536
    // window is too tall for it, so the height becomes 1920 * 1536 / 2048 = 1440.
    const std::pair<engine::IVec2, engine::Vec2> shapes[]{{{2400, 1080}, {2400, 1080}},
                                                          {{2048, 1536}, {1920, 1440}},
                                                          {{1080, 2400}, {1920, 4266.67F}},
                                                          {{1280, 720}, {1920, 1080}}};
    for (const auto& [pixels, units] : shapes) {
        app.Host().window = pixels;
        app.Step();
        EXPECT_NEAR(screen.FullScreenWidth(), units.x, 0.01);
        EXPECT_NEAR(screen.FullScreenHeight(), units.y, 0.01);
    }
}

engine::Text& AddRow(engine::Node& parent) {
    return parent.AddChild("Row").Add<engine::Text>();
}

TEST(DeveloperLogs, ShowOnlyLinesAddedWhileTheyExist) {
    test::App app(test::Bare());
    OnScreenLog::AddLog("too early");
    engine::Node& view = test::AddCanvas();
    auto& scroll = view.Add<engine::ScrollView>();
    view.Add<OnScreenLog>(OnScreenLog::Parts{scroll, AddRow, [] { return engine::Vec2(0); }});
    view.Add<DebugLogObject>(DebugLogObject::Parts{view, AddRow});

    const test::LogRecord log;
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds. The expected text has no hours, so it
    // reads min 2, and the 40'000 ticks appear as 4 milliseconds.
    OnScreenLog::MeasurementTime("load", engine::LocalTicks() - 3723 * engine::TicksPerSecond - 40'000);
    DebugLogObject::Add("one");
    DebugLogObject::Add("two");
    app.Step(2);
    constexpr const char* measured = "End Tick load : min 2, sec 3, milisec4";
    EXPECT_THAT(test::VisibleTexts(), testing::ElementsAre(measured, "one\ntwo\n"));
    // The measurement goes to the log as well as to the screen, the two debug lines only to the
    // screen.
    EXPECT_THAT(log.lines, testing::ElementsAre(std::string(measured) + "\n"));
}

}  // namespace
}  // namespace QX_Framework

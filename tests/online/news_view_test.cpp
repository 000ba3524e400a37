/*
 * Opens news pages in a scripted web view and checks what is loaded, how the view ends and where
 * it lies on the screen. Open starts a page, and the reasons for which pages end gather in order
 * in ends. The last test turns and resizes the screen and compares touches with fractions of the
 * page.
 */
#include "support/stages/news_fixture.h"

namespace {

using namespace QX_Framework;
using testing::ElementsAre;
using NewsView = test::NewsFixture;

constexpr const char* Page = "https://news.example/";

TEST_F(NewsView, ShowsThePageUntilItIsClosed) {
    const auto& view = app.Host().web.view;
    // The second address is not handed to the view, yet the view opens and closes like the first.
    for (const auto& [address, loaded] : {std::pair(Page, Page), {"file:///etc/passwd", ""}}) {
        Open(address);
        EXPECT_EQ(view->address, loaded);
        player.TapNode("ButtonClose");
        EXPECT_THAT(std::exchange(ends, {}), ElementsAre("closed while open"));
        EXPECT_FALSE(IsOpen() || view);
    }
}

TEST_F(NewsView, AnErrorClosesItAndIsThenReported) {
    app.Host().web.httpError = "404";
    Open(Page);
    EXPECT_EQ(Manager().GetDebugLog(), "OpenHttpErr 404");
    // httpError is still set, so this also shows that a load error takes precedence over it.
    app.Host().web.loadError = "No route";
    Open(Page);
    EXPECT_EQ(Manager().GetDebugLog(), "OpenError No route");

    UseWebModule();
    app.Host().loadLibrary = [](const std::string& /*fileName*/) { return nullptr; };
    Open(Page);
    EXPECT_THAT(ends, ElementsAre("404", "No route", "The web engine could not be loaded."));
}

TEST_F(NewsView, FillsItsFrameUprightAndTakesTouchesInEveryDirection) {
    const auto& view = app.Host().web.view;
    for (int turn = 0; turn < static_cast<int>(DisplayDirection::Num); ++turn) {
        SCOPED_TRACE(turn);
        const auto direction = static_cast<DisplayDirection>(turn);
        ScreenWrapper::Instance().SetDisplayDirection(direction);
        Open(Page);
        // The window grows while the page is open, so the page has to follow its frame within two
        // steps.
        app.Host().window += engine::IVec2(100, 20);
        app.Step(2);

        const engine::Rect page = test::FindNodes("Page").at(0)->GetWorldRect();
        const engine::Rect frame = test::FindNodes("PageArea").at(0)->GetWorldRect();
        EXPECT_LT(engine::Length(page.min - frame.min) + engine::Length(page.max - frame.max), 3);
        EXPECT_EQ(view->size.x > view->size.y, IsLandscape(direction));

        player.Drag(PixelAt({0.1F, 0.2F}), PixelAt({0.7F, 0.9F}));
        // The distance in page pixels from a pointer to a fraction of the page: in a view of 800
        // by 600, {0.1, 0.2} lies at (80, 120).
        const auto miss = [&](const engine::PagePointer& pointer, engine::Vec2 fraction) {
            return engine::Length(engine::Vec2(pointer.position) - engine::Vec2(view->size) * fraction);
        };
        ASSERT_GT(view->pointers.size(), 2U);
        EXPECT_LT(miss(view->pointers.front(), {0.1F, 0.2F}), 3);
        EXPECT_LT(miss(view->pointers.back(), {0.7F, 0.9F}), 3);
        player.Wheel(PixelAt({0.5F, 0.5F}), -2);
        EXPECT_EQ(view->scrolled, engine::Vec2(0, -2));
    }
}

}  // namespace

/*
 * Measures how long the logo keeps the screen, and what delays or shortens that. The tests wait
 * for the logo flow, act on it, and then let TimeLeft run the application until the flow changes,
 * so the time they have already waited is missing from its result.
 */
#include "app/launch.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "frontend/logo/scene_logo.h"
#include "frontend/title_fixture.h"
#include "scenes/packaged.h"

namespace {

using namespace QX_Application;

class Logo : public test::TitleFixture {
protected:
    /// The seconds for which the logo flow keeps control from now on.
    double TimeLeft() {
        const double start = engine::GameTime();
        // A function that returns a value cannot use ASSERT, so a timeout is only recorded here.
        EXPECT_TRUE(app.WaitUntil([&] { return app.Flow() != FlowID::Logo; }));
        return engine::GameTime() - start;
    }
};

TEST_F(Logo, NothingFlashesBeforeIt) {
    app.Start();
    host::Bitmap first;
    ASSERT_TRUE(app.WaitUntil([&] {
        // Each try overwrites the picture, so the one kept is the first that is not plain black. A
        // second later the screen must still match it pixel for pixel.
        first = app.TakePicture();
        return host::PlainColorOf(first, {{0, 0}, first.size}) != 0xFF000000;
    }));
    app.Wait(1);
    EXPECT_TRUE(first.pixels == app.TakePicture().pixels);
}

TEST_F(Logo, StaysThreeSecondsAndFollowsTheWindow) {
    app.Start();
    app.WaitForFlow(FlowID::Logo);
    app.Host().window = {1600, 720};
    app.Wait(1);
    const engine::Vec2 background = engine::GetSceneRoot().Find("Background")->GetWorldRect().Size();
    EXPECT_NEAR(background.x, 1600, 1);
    EXPECT_NEAR(background.y, 720, 1);
    // One of the three seconds has been waited above.
    EXPECT_NEAR(TimeLeft(), 2, 0.05);
    app.WaitForFlow(FlowID::Title);
}

TEST_F(Logo, ASystemDialogHoldsTheCountdown) {
    services.Fail(Call::SignIn);
    app.Start();
    app.WaitForFlow(FlowID::Logo);
    // Longer than the logo's whole stay, so a countdown running behind the dialog would have ended
    // by now.
    app.Wait(5);
    player.Tap(Text::CommonClose);
    EXPECT_GT(TimeLeft(), 2);
}

TEST_F(Logo, OnePressSkipsOneOfSeveralLogos) {
    constexpr auto first = engine::Color::Hex(0x110000);
    constexpr auto second = engine::Color::Hex(0x001100);
    engine::Handle<engine::Image> background;
    int fontLoads = 0;
    player.SetUpController();
    app.Start([&] {
        Install();
        // Stands in for the packaged logo scene, with two logos that have no picture and differ
        // only in background colour.
        scenes::RegisterFlowScene("TwoLogos", FlowID::Logo, [&](engine::Node& root) {
            engine::Node& canvas = test::AddCanvas();
            background = canvas.AddChild("Background").Add<engine::Image>();
            const auto loadFonts = [&](engine::Node& parent) -> engine::Node& {
                ++fontLoads;
                return parent.AddChild("Fonts");
            };
            root.Add<SceneLogo>(SceneLogo::Parts{
                canvas, *background, canvas.Add<engine::Image>(), {{{}, first}, {{}, second}}, loadFonts});
        });
        engine::LoadSceneAsync("TwoLogos");
    });
    app.WaitForFlow(FlowID::Logo);
    app.Wait(0.5F);
    EXPECT_EQ(background->GetColor(), first);

    // The second press follows at once and must not count: the second logo is still there a second
    // later, with more than two seconds to go.
    for (int press = 0; press < 2; ++press) {
        player.Hold(test::Gamer::KeyOf(Button::A));
        player.Release(test::Gamer::KeyOf(Button::A));
    }
    app.Wait(1);
    EXPECT_EQ(background->GetColor(), second);
    EXPECT_GT(TimeLeft(), 2);
    // The fonts are loaded once for the scene, not once for each logo.
    EXPECT_EQ(fontLoads, 1);
}

}  // namespace

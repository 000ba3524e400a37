/*
 * Covers the overlays drawn above a scene: the fade, the waiting notice and the letterbox bars.
 * The app is created without starting, and the fixture starts the stage once the player exists.
 * The tests then advance frames or time and read what is visible, along with the end flags and
 * callbacks of the fade.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "localisation/text_ids.h"
#include "scenes/overlay/overlays.h"
#include "support/players/player.h"
#include "support/senses/sight.h"

namespace QX_Application {
namespace {

class Overlays : public testing::Test {
protected:
    Overlays() { app.StartStage(); }

    static engine::Color FadeColor() { return test::FindNodes("Fade").at(0)->Get<engine::Image>()->GetColor(); }

    test::App app{{.start = false}};
    test::Player player{app};
};

TEST_F(Overlays, AFadeTakesTwentyFramesAndCanBeReplacedOrSkipped) {
    Fade& fade = Fade::Instance();
    std::string ends;
    fade.SetFadeOutDelegate([&] { ends += "out "; });
    fade.SetFadeInDelegate([&] { ends += "in "; });
    // No fade is running, so this sets the end flag without calling the delegate; otherwise the
    // final string would begin with "in".
    fade.SkipFade();
    EXPECT_TRUE(fade.GetEndFadeIn());

    fade.StartFadeIn(false);
    app.Step(5);
    // Replacing the running fade in drops its callback. True selects white, starting fully clear,
    // and the 20 frames count from here, not from the first fade.
    fade.StartFadeOut(true);
    EXPECT_EQ(FadeColor(), engine::Color::White().WithAlpha(0));
    app.Step(19);
    EXPECT_FALSE(fade.GetEndFadeOut());
    app.Step();
    EXPECT_TRUE(fade.GetEndFadeOut());
    EXPECT_EQ(FadeColor(), engine::Color::White());

    fade.StartFadeIn(false);
    EXPECT_EQ(FadeColor(), engine::Color::Black());
    fade.SkipFade();
    EXPECT_TRUE(fade.GetEndFadeIn());
    EXPECT_FALSE(player.SeesNode("Fade"));
    EXPECT_EQ(ends, "out in ");
}

TEST_F(Overlays, WaitingTextsTakeTurnsAndTheBackingHoldsForOneOpening) {
    using enum GuiWaitingManager::TextId;
    GuiWaitingManager& waiting = GuiWaitingManager::Instance();
    // The backing applies to the next Open only. Later openings, made without a Close between
    // them, show the icon alone.
    waiting.SetEnabledBackground(true);
    waiting.Open(Match);
    EXPECT_TRUE(player.SeesNode("Background"));
    // Each wait is just over a second, enough for one change of text; after the fourth text the
    // first returns.
    for (const int turn : {0, 1, 2, 3, 0}) {
        EXPECT_TRUE(player.Sees(TLocalizeText::MatchingWait1 + turn));
        app.Wait(1.05F);
    }

    for (const auto id : {Empty, Signal}) {
        waiting.Open(id);
        app.Wait(2);
        EXPECT_TRUE(player.SeesNode("WaitingIcon"));
        EXPECT_FALSE(player.SeesNode("Background"));
        EXPECT_THAT(test::VisibleTexts(), testing::IsEmpty());
    }
    waiting.Close();
    EXPECT_FALSE(player.SeesNode("WaitingIcon"));
}

TEST_F(Overlays, TheLetterboxFollowsTheWindowsShape) {
    scenes::LetterboxTemplate(engine::GetSceneRoot());
    // Bars are measured in canvas units. A 1440 by 1080 window leaves 135 pixels above a 16:9
    // picture, and scaling the width to 1920 makes that 180.
    const std::pair<engine::IVec2, engine::Vec2> shapes[]{
        {{2400, 1080}, {240, 0}}, {{1440, 1080}, {0, 180}}, {{1280, 720}, {0, 0}}};
    for (const auto& [window, bars] : shapes) {
        app.Host().window = window;
        app.Step();
        EXPECT_NEAR(test::FindNodes("Right").at(0)->GetSize().x, bars.x, 0.01);
        EXPECT_NEAR(test::FindNodes("Top").at(0)->GetSize().y, bars.y, 0.01);
    }
}

}  // namespace
}  // namespace QX_Application

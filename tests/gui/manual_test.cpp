/*
 * Reads through the manual as a player would: by contents lines, arrows, controller, swipes and
 * links. `Open` shows it in a mode and settles, `GoTo` follows a line of the contents, and `Page`
 * and `View` read back the page number and the scroll position. A swipe is made in two halves,
 * `Pull` and `LetGo`, so a test can look at the page while the finger is still down. The last test
 * starts its own app to try the preview scene.
 */
#include <gmock/gmock.h>

#include "app/launch.h"
#include "engine/host/host.h"
#include "framework/screen_wrapper.h"
#include "framework/web_addresses.h"
#include "localisation/localize_manager_base.h"
#include "localisation/text_ids.h"
#include "support/players/controller.h"
#include "support/senses/sight.h"
#include "support/stages/manual_stage.h"

namespace QX_Application {
namespace {

using engine::Vec2;
using Mode = Manual::Mode;
using Text = TLocalizeText;

class ManualViewer : public testing::Test {
protected:
    void Open(Mode mode = Mode::Normal, const ButtonConfigSaveData& buttons = ButtonConfigSaveData::Reset()) {
        // The guide modes pass true for both flags, the normal mode false.
        manual.Open(mode, buttons, mode != Mode::Normal, mode != Mode::Normal);
        player.Settle();
    }

    // Works only from the contents page, where the lines can be tapped.
    void GoTo(std::string_view contentsLine) {
        player.Tap(contentsLine);
        player.Settle();
    }

    engine::Node& Find(std::string_view name) const { return *engine::Handle(manual.GetNode().Find(name)); }
    /// As the counter shows it.
    int Page() const { return std::stoi(Find("PageNo").Get<engine::Text>()->GetText()); }
    // Looked up on each call, because the view in question changes with the page.
    engine::ScrollView& View() const { return *Find(ManualPageBase::ScrollViewName).Get<engine::ScrollView>(); }

    /// Puts a finger down and moves it through these points: fractions of the screen, leftward and upward as the player
    /// sees it.
    void Pull(std::initializer_list<Vec2> way) {
        const Vec2 size = engine::GetScreenSize();
        const float turn = ScreenWrapper::Instance().GetCanvasRotation();
        player.FingerDown(1, size / 2.0F);
        for (const Vec2 point : way) {
            // The way starts at the centre and positive x goes left: {0.16, 0} on an unturned
            // screen moves from 0.5 to 0.34 of the width. The fraction is turned before it is
            // scaled, so on a screen turned by 90 degrees the same swipe covers 0.16 of the
            // height.
            player.FingerMove(1, size / 2.0F + engine::Rotated({-point.x, point.y}, turn) * size);
            app.Step(4);
        }
    }

    // The wait gives a page turn time to finish before the page is read.
    void LetGo() {
        player.FingerUp(1);
        app.Wait(1.2F);
    }

    test::App app{{.start = false}};
    test::Player player{app};
    Manual& manual = test::StartManualStage(app);
};

TEST_F(ManualViewer, BackLeadsToTheContentsAndThenOutWhileCloseKeepsThePlace) {
    Open();
    GoTo("P05");
    EXPECT_EQ(Page(), 5);
    EXPECT_TRUE(player.Sees(Text::ManualHowToPlaySubTitle));
    player.TapNode("ArrowLeft");
    EXPECT_EQ(Page(), 4);
    // Closing counts as both end and exit and keeps page 4 for the next opening. Going back leads
    // to the contents first, and from there it ends without an exit.
    player.TapNode("ButtonCross");
    EXPECT_TRUE(manual.IsEnd() && manual.IsExit() && !manual.IsDisplay());

    Open();
    EXPECT_EQ(Page(), 4);
    player.Back();
    EXPECT_EQ(Page(), 1);
    player.TapNode("ButtonReturn");
    EXPECT_TRUE(manual.IsEnd());
    EXPECT_FALSE(manual.IsExit());
}

TEST_F(ManualViewer, AControllerWrapsTheContentsAndStopsAtBothEndsOfTheBook) {
    test::Controller pad(app);
    Open();
    pad.Left();
    EXPECT_EQ(Page(), 1);
    // Up on the first line wraps to the last, which scrolls the contents down to P14, and down
    // wraps back to the top.
    pad.Up();
    EXPECT_GT(View().GetOffset(), 0);
    EXPECT_TRUE(player.Sees("P14"));
    pad.Down();
    EXPECT_EQ(View().GetOffset(), 0);

    pad.Up();
    pad.Submit();
    pad.Right();
    EXPECT_EQ(Page(), 14);
    pad.Left();
    EXPECT_EQ(Page(), 13);
    // On a page other than the contents, down scrolls the text instead of moving a selection.
    pad.Down();
    EXPECT_GT(View().GetOffset(), 0);
}

TEST_F(ManualViewer, SwipesTurnThePageByTheirShareOfTheScreenInEveryDirection) {
    struct Case {
        std::initializer_list<Vec2> way;
        int turnedWhileHeld;
        int turnedInTheEnd;
    };
    // Between 0.14 and 0.16 lies the share that turns the page on release, between 0.24 and 0.26
    // the one that turns it under the finger. Pulling to 0.3 and back to 0.2 ends on the old page,
    // although a plain 0.2 would turn it.
    const Case cases[]{
        {{{0.14F, 0}}, 0, 0}, {{{0.16F, 0}}, 0, 1},   {{{-0.24F, 0}}, 0, -1},
        {{{0.26F, 0}}, 1, 1}, {{{-0.4F, 0}}, -1, -1}, {{{0.3F, 0}, {0.2F, 0}}, 0, 0},
    };
    Open();
    GoTo("P07");
    using enum DisplayDirection;
    for (const DisplayDirection direction : {LandScape, Prtrait, PrtraitUpsideDown, LandScapeUpsideDown}) {
        // The manual is ended before the direction changes and then opened anew. It keeps its
        // place, and as the turns of all cases add up to zero, every direction begins on page 7.
        manual.Term();
        ScreenWrapper::Instance().SetDisplayDirection(direction);
        Open();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(direction) << " " << c.way.begin()->x);
            const int before = Page();
            Pull(c.way);
            EXPECT_EQ(Page() - before, c.turnedWhileHeld);
            LetGo();
            EXPECT_EQ(Page() - before, c.turnedInTheEnd);
            EXPECT_EQ(Find("PageRoot").GetOpacity(), 1);
        }
    }
}

TEST_F(ManualViewer, ASwipePastTheLastPageLeavesItReadyForTheNext) {
    Open();
    GoTo("P14");
    Pull({{0.2F, 0}});
    LetGo();
    EXPECT_EQ(Page(), 14);
    // The fruitless swipe before must leave nothing behind that blocks or shifts this one.
    Pull({{-0.2F, 0}});
    LetGo();
    EXPECT_EQ(Page(), 13);
}

TEST_F(ManualViewer, ASwipeAlongALineOfTheContentsDoesNotChooseIt) {
    Open();
    // The finger starts on the contents and moves far enough to turn the page, so the result is
    // page 2 and not the page of the touched line.
    Pull({{0.18F, 0}});
    LetGo();
    EXPECT_EQ(Page(), 2);
}

TEST_F(ManualViewer, AGuideIsOnePageThatOnlyItsOwnerScrolls) {
    test::Controller pad(app);
    Open(Mode::HiScoreTarvosk);
    EXPECT_TRUE(player.Sees(Text::ManualModeSelectSubTitle));
    manual.Term();
    Open(Mode::QuickGuide);
    // None of these pad inputs may turn, scroll or leave the guide; it moves only through the
    // input given by its owner below.
    pad.Right();
    pad.Down();
    pad.Cancel();
    EXPECT_TRUE(player.Sees(Text::ManualControllSubTitleSwitch));
    EXPECT_FALSE(player.SeesNode("PageFrame") || player.SeesNode("ButtonCross") || player.SeesNode("ButtonReturn"));

    manual.SetNonEnableInputModeInputEvent(ManualPageBase::InputEvent::Down);
    app.Step(3);
    EXPECT_EQ(View().GetOffset(), 10);

    // A drag of 0.02 of the height is still too short to count as scrolling, one of 0.04 does, and
    // the state ends with the release.
    Pull({{0, 0.02F}});
    EXPECT_FALSE(manual.IsScroll());
    LetGo();
    Pull({{0, 0.04F}});
    EXPECT_TRUE(manual.IsScroll());
    LetGo();
    EXPECT_FALSE(manual.IsScroll());
}

TEST_F(ManualViewer, TheControlsPageListsPlayerOnesButtonsWithTheirKeys) {
    auto buttons = ButtonConfigSaveData::Reset();
    buttons.Player1().ButtonA.ButtonID = MorvaneButton::Start;
    buttons.Player1().ButtonB.ButtonID = MorvaneButton::DAuto;
    Open(Mode::QuickGuide, buttons);
    const auto texts = test::VisibleTexts();
    const auto hasRow = [&](int button, const char* action, const char* key) {
        const std::array<std::string, 3> row{GetText(button), action, key};
        // The three texts must stand next to each other in this order, so a label with the action
        // or key of another row does not match.
        return !std::ranges::search(texts, row).empty();
    };
    EXPECT_TRUE(hasRow(Text::ManualButtonGuideAMobile, "Start", "V"));
    EXPECT_TRUE(hasRow(Text::ManualButtonGuideBMobile, "OFF", "X"));
    // Button Y was not reassigned, so its row shows what `Reset` gave it.
    EXPECT_TRUE(hasRow(Text::ManualButtonGuideYMobile, "Throttle", "Z"));
}

TEST_F(ManualViewer, LinksOpenTheConfiguredAddresses) {
    const WebAddresses& addresses = WebAddresses::Instance();
    Open();
    GoTo("P02");
    player.Tap("About your account");
    // Back to the contents, without which the line for P14 could not be tapped.
    player.Back();
    GoTo("P14");
    player.Tap("Open the support page");
    player.Tap("Open the official site");
    EXPECT_THAT(app.Host().openedAddresses,
                testing::ElementsAre(addresses.accountHelp, addresses.support, addresses.maker));
}

TEST(ManualPreview, OpensWithTheKeyC) {
    test::App app({.launch = [] {
        Install();
        engine::LoadSceneAsync("SceneManualPreviewVertical");
    }});
    test::Player player(app);
    // The scene loads asynchronously, so the key press has to wait for it.
    app.Wait(1);
    player.Press(engine::KeyOf('c'));
    player.Tap("P03");
    player.WaitToSee("Throttle");
    EXPECT_EQ(CurrentDirection(), DisplayDirection::Prtrait);
}

}  // namespace
}  // namespace QX_Application

/*
 * Checks the frame around a menu: its return and close buttons, their sounds, the title and its
 * animation, the controller guide, the scrolling explanation and the list. The stage callback runs
 * `Calc` and writes each reported press into `presses` as a word, so a missing or doubled press
 * shows up in the text. `Open` ends the old frame, builds a new one and runs a frame, which lets a
 * test start over in another mode or direction.
 */
#include <gmock/gmock.h>

#include "gui/frame/gui_menu_frame.h"
#include "gui/frame/scroll_manager.h"
#include "scenes/frame/menu_frame.h"
#include "support/players/controller.h"
#include "support/senses/sight.h"
#include "support/stages/pad.h"

namespace QX_Application {
namespace {

class Frame : public testing::Test {
protected:
    Frame() {
        app.StartStage([this] {
            if (!frame) return;
            frame->Calc();
            if (frame->GetPressReturn()) presses += "return ";
            if (frame->GetPressCross()) presses += "close ";
        });
        Open(FrameMode::Option);
    }

    void Open(FrameMode mode) {
        // `Term` must come first, because `emplace` destroys the old object.
        if (frame) frame->Term();
        frame.emplace().Init(mode, "Menu", scenes::MenuFrameTemplateFor(), test::AddCanvas());
        frame->Open();
        app.Step();
    }

    // Looks the parts up anew on every call, since `Open` replaces the frame they belong to.
    static const GUIMenuFrameItem::Parts& Parts() { return test::FindComponent<GUIMenuFrameItem>()->GetParts(); }

    std::optional<GUIMenuFrame> frame;
    std::string presses;
    test::App app{{.start = false}};
    test::Player player{app};
};

TEST_F(Frame, ReportsEachPressOnceInEveryDirection) {
    for (const DisplayDirection direction : test::AllDirections) {
        ScreenWrapper::Instance().SetDisplayDirection(direction);
        Open(FrameMode::Option);
        player.Settle();
        player.TapNode("ButtonReturn");
        player.Click(player.LocateNode("ButtonCross"));
        player.Settle();
        // `exchange` empties the record, so every direction has to deliver both presses itself.
        EXPECT_EQ(std::exchange(presses, ""), "return close ");
    }
    frame->Close();
    EXPECT_FALSE(player.Sees("Menu"));
}

TEST_F(Frame, HiddenButtonsLeaveThePadWorkingAndComeBack) {
    player.Settle();
    // They are hidden between a click and the step that would confirm it.
    auto& relay = *Parts().buttonCross.GetNode().Get<GUIEventTrigger>();
    relay.OnPointerEnter({});
    relay.OnPointerClick({});
    // The pending click must be dropped while the direct `Return` still counts. Were the click
    // confirmed as well, `presses` would end with two closes.
    frame->SetActiveButtons(false, false);
    frame->SetInput(GUIMenuFrame::InputEvent::Return);
    player.Settle();
    EXPECT_FALSE(player.SeesNode("ButtonReturn"));

    frame->SetActiveButtons(false, true);
    player.TapNode("ButtonCross");
    EXPECT_EQ(presses, "return close ");
}

TEST_F(Frame, TheSeTypeSaysWhichPressesSound) {
    bool heard = false;
    // A sound counts as heard once any sample differs from zero; silent buffers may arrive all the
    // time.
    app.Host().onSound = [&](std::span<const float> samples) {
        heard = heard || std::ranges::any_of(samples, [](float sample) { return sample != 0; });
    };
    const auto sounds = [&](const std::function<void()>& press) {
        // Lets earlier sounds fade before listening starts, so that only `press` can set `heard`.
        app.Wait(2);
        heard = false;
        press();
        player.Settle();
        return heard;
    };
    using enum GUIMenuFrame::SeType;
    for (const auto type : {None, Pad, Touch, PadAndTouch}) {
        frame->SetSeType(type);
        EXPECT_EQ(sounds([&] { frame->SetInput(GUIMenuFrame::InputEvent::Close); }),
                  type == Pad || type == PadAndTouch);
        // The finger goes down before the measurement, which therefore covers the release alone.
        player.FingerDown(0, player.LocateNode("ButtonReturn"));
        EXPECT_EQ(sounds([&] { player.FingerUp(0); }), type == Touch || type == PadAndTouch);
    }
    // The callback refers to the local `heard`, while `app` lives on after this function.
    app.Host().onSound = nullptr;
}

TEST_F(Frame, ALargeTitleLeavesBeforeTheNextAndANewLookComesAtOnce) {
    player.Settle();
    frame->SetTitleLabelInAnimation(FrameMode::Ranking, "Ranking");
    app.Step(2);
    EXPECT_EQ(Parts().title.textLarge.GetText(), "Menu");
    const engine::Node& title = Parts().title.textLarge.GetNode();
    // Until the text changes, the opacity may only fall or stay: `before` is the value of the
    // previous frame, starting at 1. A rise would show the old title again.
    for (float opacity = 1; Parts().title.textLarge.GetText() == "Menu"; app.Step()) {
        const float before = std::exchange(opacity, title.GetOpacity());
        ASSERT_LE(opacity, before) << "The old title flashes";
    }
    player.Settle();
    EXPECT_TRUE(player.Sees("Ranking"));
    EXPECT_EQ(engine::HitTest({640, 360}), nullptr);

    // This mode uses the small title and has no back image, and the change must be complete after
    // one step, without the fade seen above.
    frame->SetTitleLabelInAnimation(FrameMode::Display, "Size");
    app.Step();
    EXPECT_EQ(Parts().title.textSmall.GetText(), "Size");
    EXPECT_FALSE(Parts().backImage.IsEnabled());
}

TEST_F(Frame, TheLastTitleShowsHoweverFastTheyChange) {
    using enum FrameMode;
    // The three changes come 0 to 19 frames apart, so they interrupt the animation at many points.
    // The titles grow from "x" to "xxx", which tells a leftover from the last one.
    for (int frames = 0; frames < 20; ++frames) {
        for (const auto& modes : {std::array{Option, Option, Option}, std::array{Display, Option, Option},
                                  std::array{Option, Display, Option}, std::array{Option, Display, Waiting}}) {
            Open(Option);
            std::string title;
            for (const FrameMode mode : modes) {
                app.Step(frames);
                frame->SetTitleLabelInAnimation(mode, title += "x");
            }
            app.Wait(0.6F);
            EXPECT_THAT(test::VisibleTexts(), testing::ElementsAre(title)) << frames;
            EXPECT_EQ(Parts().title.animator.GetNode().GetOpacity(), 1) << frames;
        }
    }
}

TEST_F(Frame, TheGuideShowsOnlyWithAController) {
    frame->SetManualText("Confirm");
    player.Settle();
    EXPECT_EQ(frame->GetManualText(), "");
    // The text set earlier without a controller was kept, and plugging one in is enough to show
    // it.
    test::Controller pad(app);
    EXPECT_TRUE(player.Sees("Confirm"));
    pad.Unplug();
    player.Settle();
    EXPECT_FALSE(player.Sees("Confirm"));
}

TEST_F(Frame, ALongExplanationWaitsThenScrollsForEver) {
    engine::Node& first = *Parts().scrollText.GetNode().Find("Text");
    engine::Node& second = *Parts().scrollText.GetNode().Find("Follower");
    frame->SetScrollText(std::string(80, 'W'));
    // The text rests for more than 1.9 seconds and is 100 to the left after 3 in total.
    app.Wait(1.9F);
    EXPECT_EQ(first.GetPosition().x, 0);
    // The follower's distance from the first text, measured while both are still at rest.
    const float pitch = second.GetPosition().x;
    app.Wait(1.1F);
    EXPECT_NEAR(first.GetPosition().x, -100, 4);

    // After one more pitch the follower stands where the first text was, at -100, and the first
    // has moved behind it to `pitch` - 100. Taking turns like this keeps the scrolling endless.
    app.Wait(pitch / ScrollText::ScrollSpeed);
    EXPECT_NEAR(second.GetPosition().x, -100, 5);
    EXPECT_NEAR(first.GetPosition().x, pitch - 100, 5);

    frame->SetScrollText("Short");
    app.Wait(3);
    EXPECT_EQ(first.GetPosition().x, 0);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(Frame, TheListScrollsNoFurtherThanTheSelectedRowNeeds) {
    engine::Node& list = frame->GetRootScrollItems();
    const auto& view = *list.GetInParents<engine::ScrollView>();
    auto& manager = *list.Get<ScrollManager>();
    for (int row = 0; row < 12; ++row) list.AddChild("Row").StretchAcross(1, 0, 100);
    // `SetScroll` is given a frame to take effect before the offset is read.
    const auto offsetFor = [&](int row) {
        manager.SetScroll(row);
        app.Step();
        return view.GetOffset();
    };
    manager.Init(30, 100);
    EXPECT_EQ(offsetFor(2), 0);
    // Twelve rows of 100 with gaps of 30 are 12 * 130 - 30 = 1530 high; less the viewport, that is
    // the furthest offset.
    const float end = 12 * 130 - 30 - view.GetViewportHeight();
    EXPECT_FLOAT_EQ(offsetFor(11), end);
    // Row 10 is already in view at the end, so nothing moves, whereas row 3 lies above and is
    // brought to the top edge at 3 * 130 = 390.
    EXPECT_FLOAT_EQ(offsetFor(10), end);
    EXPECT_FLOAT_EQ(offsetFor(3), 3 * 130);

    manager.Init(30, 100);
    EXPECT_EQ(offsetFor(0), 0);
}

}  // namespace
}  // namespace QX_Application

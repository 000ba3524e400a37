/*
 * Operates the preset menu and the placement editor on screen, by taps, pointer and direct inputs.
 * The parameterised tests run once for each display direction, the others in a single one.
 * `stage.poll` is used to record results that last one frame, such as a fixed id or a changed
 * value, while the tests push inputs or let frames pass.
 */
#include "support/stages/widget_test.h"

namespace QX_Framework {
namespace {

using Edit = GUIDisplayMenu::InputEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using DisplayMenus = test::TurnedWidgetTest;

TEST_P(DisplayMenus, EachDirectionOffersItsOwnPresets) {
    using enum GUILayoutMenu::InputEvent;
    const bool landscape = IsLandscape(GetParam());
    const std::vector ids = landscape ? std::vector{0, 1, 2, 3, 4, 5} : std::vector{10, 13, 14, 15};
    GUILayoutMenu& menu = stage.OpenPresets(GUILayoutMenu::ID_ScoreLandscape);
    std::vector<int> fixed;
    stage.poll = [&] {
        if (menu.GetFixID() != -1) fixed.push_back(menu.GetFixID());
    };
    // Each round confirms the current preset and moves on. The last `Right` wraps to the first
    // preset, which is why the `Left` below lands on the last one.
    for (std::size_t i = 0; i < ids.size(); ++i) Push(menu, {Fix, Right});
    EXPECT_EQ(std::exchange(fixed, {}), ids);
    Push(menu, {Left});
    EXPECT_EQ(menu.GetSelectID(), ids.back());

    player.Tap("Dot-by-Dot");
    EXPECT_THAT(fixed, ElementsAre(landscape ? 3 : 13));
    // The selection stays on "Full" after the pointer has left, as its size of 242 or 429 shows.
    player.Hover(player.Locate("Full"));
    player.Hover({1, 1});
    EXPECT_EQ(menu.GetDisplayInfo(menu.GetSelectID(), GetParam()).value()._Data._Size, landscape ? 242 : 429);
    Push(menu, {Cancel});
    EXPECT_FALSE(menu.IsOpen());
}

TEST_P(DisplayMenus, TheEditorStepsBothPagesAndResetsThemTogether) {
    const GUIDisplayMenu& editor = stage.OpenEditor({10, 20, 100, 100});
    player.Settle();
    player.TapNode("ButtonDown");
    player.Click(player.LocateNode("ButtonRight"));
    EXPECT_TRUE(player.Sees("Vertical Position：") && player.Sees("19") && player.Sees("11"));

    // The same arrows now change other values: up takes the size from 100 to 101 and left the
    // ratio from 100 to 99, while the position from the first page is kept.
    player.TapNode("ButtonChange");
    player.TapNode("ButtonUp");
    player.TapNode("ButtonLeft");
    EXPECT_TRUE(player.Sees("Ratio：") && player.Sees("99"));
    EXPECT_EQ(editor.GetDisplayInfo()._Data, (DisplayData{11, 19, 101, 99}));

    // Resetting on the second page also clears the position of the first. Size 150 gives the
    // height 1.5 * 448 = 672.
    player.TapNode("ButtonReset");
    EXPECT_EQ(editor.GetDisplayInfo()._Data, (DisplayData{0, 0, 150, 100}));
    EXPECT_FLOAT_EQ(editor.GetDisplayInfo()._Height, 672);
    EXPECT_TRUE(player.Sees("150"));
}

INSTANTIATE_TEST_SUITE_P(AllDirections, DisplayMenus, testing::ValuesIn(test::AllDirections));

using DisplayEditor = test::WidgetTest;

TEST_F(DisplayEditor, AHeldArrowRepeatsInGrowingSteps) {
    const GUIDisplayMenu& editor = stage.OpenEditor({0, 0, 100, 100});
    player.Settle();
    const engine::Vec2 arrow = player.LocateNode("ButtonRight");
    std::vector<std::pair<int, int>> changes;
    // The frame count begins when the callback is set, so this has to follow `Settle` for the
    // first change to fall in frame 1.
    stage.poll = [&, frame = 0]() mutable {
        ++frame;
        if (editor.IsChangedValue()) changes.emplace_back(frame, editor.GetDisplayInfo()._Data._PositionX);
    };
    player.FingerDown(0, arrow);
    app.Step(67);
    player.FingerUp(0);
    app.Step(40);
    // The first repeat comes after 35 frames and the next ones every 6. The steps are 1 up to the
    // value 5, then 2 and 3, giving 7 and 10.
    EXPECT_THAT(changes,
                ElementsAre(Pair(1, 1), Pair(36, 2), Pair(42, 3), Pair(48, 4), Pair(54, 5), Pair(60, 7), Pair(66, 10)));

    // A new press starts again with a step of 1, from 10 to 11.
    player.TapAt(arrow);
    EXPECT_EQ(editor.GetDisplayInfo()._Data._PositionX, 11);
}

TEST_F(DisplayEditor, TheLimitsAreThoseOfTheVisibleColumns) {
    // The limit is (1920 - 608) / 2 = 656, taken from the visible width, though the picture is 640
    // wide here. One step from 655 is therefore allowed and the second is refused.
    GUIDisplayMenu& editor = stage.OpenEditor({655, 0, 100, 100}, true);
    const auto press = [&](Edit input) {
        editor.SetInputEvent(input);
        app.Step();
        return editor.IsChangedValue();
    };
    EXPECT_FLOAT_EQ(editor.GetDisplayInfo()._Width, 640);
    EXPECT_TRUE(press(Edit::BottomValuePlus));
    // Drops the sound of the accepted step, so that the check below covers the refused one alone.
    stage.Heard();
    EXPECT_FALSE(press(Edit::BottomValuePlus));
    EXPECT_THAT(stage.Heard(), IsEmpty());
    press(Edit::Back);
    EXPECT_FALSE(editor.IsOpen() || player.SeesNode("DisplayEditor"));
}

}  // namespace
}  // namespace QX_Framework

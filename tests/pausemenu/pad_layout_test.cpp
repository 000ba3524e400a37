/*
 * Checks how controls of the on-screen pad are moved and resized. A table test gives
 * overlap::Resolve plain rectangles, and the fixture tests then work the real editor with a
 * simulated finger. Open has to come first, since it shows the pad, builds the editor in the
 * optional and opens it. After that a test compares two views of one edit: the record from GetInfo
 * and the rectangles of the pad's own nodes.
 */
#include <gmock/gmock.h>

#include "pausemenu/layout/gui_pad_layout_menu.h"
#include "pausemenu/layout/overlap.h"
#include "scenes/pad/pad_layout_editor.h"
#include "scenes/pad/virtual_pad.h"
#include "support/players/player.h"
#include "support/senses/sight.h"
#include "support/stages/pad.h"

namespace QX_Application {
namespace {

using engine::Rect;
using engine::Vec2;
using test::PadControl;
using test::PadPoint;
using ID = VirtualButtonID;

// The side is 20, so two squares overlap when their centres are less than 20 apart on both axes,
// and a centre may lie from 10 to 90 in the 100 by 100 area used below.
Rect Square(Vec2 center) {
    return {center - 10.0F, center + 10.0F};
}

TEST(PadLayoutOverlap, AMovedRectangleStaysInsideAndOffTheOthers) {
    struct Case {
        const char* what;
        Vec2 target;
        std::vector<Vec2> obstacles;
        std::optional<Vec2> result;
    };
    // For the target (35, 52) against (50, 50), the squares share 5 across and 18 up, so the
    // shorter way out is left to x = 30. At (65, 65) both depths are 5 and the vertical way wins.
    // The target (5, 52) is first held at x = 10; going left from (25, 50) would leave the area,
    // so it moves up to y = 70.
    for (const Case& c : std::vector<Case>{
             {"stops in the corner", {-5, 120}, {}, Vec2(10, 90)},
             {"stops in the other corner", {95, 0}, {}, Vec2(90, 10)},
             {"touching is no overlap", {30, 50}, {{50, 50}}, Vec2(30, 50)},
             {"leaves by the shallower side", {35, 52}, {{50, 50}}, Vec2(30, 52)},
             {"leaves downward", {52, 35}, {{50, 50}}, Vec2(52, 30)},
             {"a tie goes vertically", {65, 65}, {{50, 50}}, Vec2(65, 70)},
             {"equal centres go up", {50, 50}, {{50, 50}}, Vec2(50, 70)},
             {"against the edge it slides along", {5, 52}, {{25, 50}}, Vec2(10, 70)},
             {"the later obstacle decides", {50, 50}, {{65, 49}, {68, 51}}, Vec2(48, 50)},
             {"is not pushed outside", {12, 50}, {{25, 50}}, std::nullopt},
             {"hemmed in", {50, 50}, {{65, 50}, {35, 50}, {50, 65}, {50, 35}}, std::nullopt},
         }) {
        std::vector<Rect> obstacles;
        obstacles.reserve(c.obstacles.size());
        for (const Vec2 center : c.obstacles) obstacles.push_back(Square(center));
        const auto move = overlap::Resolve(Square(c.target), {{0, 0}, {100, 100}}, obstacles, true);
        // An empty result means that no place was found, which differs from a move back to the old
        // place. The centres compare exactly because the inputs are whole numbers.
        EXPECT_EQ(move ? std::optional(move->center) : std::nullopt, c.result) << c.what;
    }
}

// The limit applies to the distance, not to each axis. The listener puts the actual point into the
// failure message.
MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ", " << arg.y;
    return engine::Length(arg - expected) < 0.05F;
}

class PadLayoutEditor : public testing::Test {
protected:
    PadLayoutEditor() {
        // The callback tests the optional because the stage is started before Open has built an
        // editor, and one test empties the optional while the app still runs.
        app.StartStage([this] {
            if (editor) editor->Calc();
        });
    }

    // The pad must be on screen before the editor is set up on it. The closing step gives the app
    // one frame with the editor open before a finger touches anything.
    void Open(DisplayDirection direction = DisplayDirection::LandScape) {
        test::ShowPad(direction);
        editor.emplace().Init(scenes::PadLayoutMenuItem());
        editor->Open();
        app.Step();
    }

    /// In steps small enough for the finger to stay on the control.
    void Drag(ID id, Vec2 by) { player.Drag(PadPoint(id), PadPoint(id, by), 80); }

    // The tap selects the control, which brings up the handle that LocateNode looks for. The drag
    // then goes to its end in one step, so the scale comes from the end point alone.
    void DragHandle(ID id, Vec2 to) {
        player.TapAt(PadPoint(id, {-10, -10}));
        player.Drag(player.LocateNode("ScaleCursor"), PadPoint(id, to), 1);
    }

    const PadLayoutInfo::Button& Entry(ID id) const { return editor->GetInfo()._Buttons[id]; }

    // The player is built on the app, so the app stands first. Destruction runs the other way, and
    // the editor goes before both.
    test::App app{{.start = false}};
    test::Player player{app};
    std::optional<GUIPadLayoutMenu> editor;
};

// The tests below expect the same numbers in each direction, because offsets and positions are
// given along the pad's own axes and not the window's.
class PadLayoutEditorTurned : public PadLayoutEditor, public testing::WithParamInterface<DisplayDirection> {};
INSTANTIATE_TEST_SUITE_P(Directions, PadLayoutEditorTurned, testing::ValuesIn(test::AllDirections));

TEST_P(PadLayoutEditorTurned, MovesAndResizesTheLivePad) {
    Open(GetParam());
    // The tap lands off the centre on purpose: a control that jumped to centre itself under the
    // finger would change the record.
    player.TapAt(PadPoint(ID::L1, {20, 10}));
    EXPECT_EQ(editor->GetInfo(), PadLayoutInfo()) << "selecting changes nothing";

    Drag(ID::L2, {0, 150});
    Drag(ID::L2, {300, 0});
    // A position is the offset from the default place, so the two drags add up to (300, 150).
    EXPECT_THAT(Entry(ID::L2)._Position, IsNear(Vec2(300, 150)));
    // The first two rows fit a handle at (76, 46) for scale 1: 95 / 76 = 1.25 and 34.5 / 46 =
    // 0.75. By that measure the last two would give about 3.9 and 0.07, but the scale is held
    // between 0.5 and 1.5.
    for (const auto& [handle, scale] :
         {std::pair{Vec2(95, 10), 1.25F}, {{0, 34.5F}, 0.75F}, {{300, 0}, 1.5F}, {{5, 0}, 0.5F}}) {
        DragHandle(ID::L2, handle);
        EXPECT_NEAR(Entry(ID::L2)._Scale, scale, 1e-3);
    }

    // Both the rectangle and a copy of the record are taken before Term. Applying the copy to the
    // pad without the editor must then give the same rectangle, so what is edited is also what is
    // played with.
    const Rect edited = PadControl(ID::L2).GetWorldRect();
    const PadLayoutInfo result = editor->GetInfo();
    editor->Term();
    InputWrapper::Instance().SetPadLayout(result);
    EXPECT_THAT(PadControl(ID::L2).GetWorldRect().min, IsNear(edited.min));
    EXPECT_THAT(PadControl(ID::L2).GetWorldRect().max, IsNear(edited.max));
    EXPECT_FALSE(player.SeesNode("RectImage"));
}

TEST_P(PadLayoutEditorTurned, AControlStopsUnderTheHeaderAndAtTheWindowsEdge) {
    Open(GetParam());
    Drag(ID::L2, {-600, 2000});
    const engine::Node& root = InputWrapper::Instance().GetVirtualButton().Root();
    // In a turned window the world axes are not the pad's. Taking the rectangle back through the
    // root's inverse transform makes max.y the top and min.x the left edge in each direction.
    const Rect upright = root.GetWorldTransform().Inverse().Bounds(PadControl(ID::L2).GetWorldRect());
    EXPECT_NEAR(upright.max.y, root.GetRect().max.y - scenes::PadTopLimit, 0.05);
    EXPECT_NEAR(upright.min.x, root.GetRect().min.x, 0.05);
}

TEST_F(PadLayoutEditor, AnotherControlStopsADragUntilTheFingerReachesAFreePlace) {
    Open();
    const Vec2 start = PadPoint(ID::L1);
    // One pad unit upward, expressed as a step of the finger. FingerMove takes points on the
    // screen, so offsets have to be multiplied by it.
    const Vec2 unit = PadPoint(ID::L1, {0, 1}) - start;
    player.FingerDown(0, start);
    const auto moveUp = [&](int from, int to) {
        for (int y = from; y <= to; y += 10) player.FingerMove(0, start + unit * static_cast<float>(y));
    };
    // L1 is held with its top against the bottom of L2 while the finger goes on to 150.
    moveUp(0, 150);
    EXPECT_NEAR(PadControl(ID::L1).GetWorldRect().max.y, PadControl(ID::L2).GetWorldRect().min.y, 0.05);
    // The finger is never lifted, and the second run goes on where the first ended. Once there is
    // room beyond L2, L1 takes its place under the finger at the full 250, with nothing lost from
    // the time it was held back.
    moveUp(160, 250);
    EXPECT_THAT(Entry(ID::L1)._Position, IsNear(Vec2(0, 250)));
    EXPECT_EQ(Entry(ID::L2), PadLayoutInfo::Button());
}

// A size that does not fit leaves the scale at 1; the control does not grow up to the point where
// it would touch.
TEST_F(PadLayoutEditor, ASizeThatDoesNotFitIsRefusedWhole) {
    Open();
    DragHandle(ID::A, {125, 0});
    EXPECT_NEAR(Entry(ID::A)._Scale, 1, 1e-3) << "it would cover its neighbours";
    // Start is first brought nearer to the side, so that the window's edge is what refuses the
    // larger size.
    Drag(ID::Start, {100, 0});
    DragHandle(ID::Start, {70, 0});
    EXPECT_NEAR(Entry(ID::Start)._Scale, 1, 1e-3) << "it would leave the window";
}

TEST_F(PadLayoutEditor, ShowsHiddenButtonsUntilItEndsAndPressesNone) {
    InputWrapper& input = InputWrapper::Instance();
    input.SetButtonVisibleVirtualPad(PadButton::L2, false);
    Open();
    EXPECT_TRUE(player.Sees("L2"));
    EXPECT_EQ(test::FindNodes("RectImage").size(), 10U);
    // The finger stays down on B until the editor is gone, so the touch must not turn into Cancel
    // while editing.
    player.FingerDown(0, PadPoint(ID::B));
    EXPECT_FALSE(input.GetPress(PadID::Pad1, PadButton::Cancel));

    // The request to go back is acted on in the next step, not at once.
    editor->SetInputBack();
    app.Step();
    EXPECT_FALSE(editor->IsOpen());
    EXPECT_FALSE(player.SeesNode("ScaleCursor"));
    editor->Term();
    // Emptying the optional stops the stage callback from calling Calc on an ended editor. Only
    // then is L2 expected to be hidden again as it was before Open.
    editor.reset();
    player.FingerUp(0);
    EXPECT_FALSE(player.Sees("L2"));
    EXPECT_TRUE(player.Sees("L1"));
}

TEST_F(PadLayoutEditor, OnceClosedItMovesNothingMore) {
    Open();
    const Vec2 start = PadPoint(ID::L1);
    const Vec2 unit = PadPoint(ID::L1, {0, 1}) - start;
    player.FingerDown(0, start);
    player.FingerMove(0, start + unit * 20.0F);
    editor->SetInputBack();
    app.Step(2);
    // The finger is still down and moves on to 60, but the record keeps the 20 it had on closing.
    // Term has not been called, so the record can still be read.
    player.FingerMove(0, start + unit * 60.0F);
    EXPECT_FALSE(editor->IsOpen());
    EXPECT_THAT(Entry(ID::L1)._Position, IsNear(Vec2(0, 20)));
    player.FingerUp(0);
}

TEST_F(PadLayoutEditor, FollowsAResizedWindow) {
    Open();
    app.Host().window = {2400, 1080};
    // The new size has to reach the pad and the editor before the drag. Of the 300 upward only 44
    // are then granted, while the 200 to the left count in full.
    app.Step(2);
    Drag(ID::Start, {-200, 300});
    EXPECT_THAT(Entry(ID::Start)._Position, IsNear(Vec2(-200, 44)));
}

}  // namespace
}  // namespace QX_Application

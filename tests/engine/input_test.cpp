/*
 * Feeds fingers, mouse, keys and joysticks into the engine and checks the touches, key states,
 * axes and control events that come out. Controls made by AddControl write their pointer events to
 * one shared log, and Taken empties it, so a check sees just what happened since the one before.
 * The test player acts on the devices for most steps; where the timing inside a frame matters, the
 * tests set the devices directly and step the app themselves.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/controls/key_finger.h"
#include "engine/controls/scroll_view.h"
#include "engine/devices/axis_names.h"
#include "engine/ui/image.h"
#include "support/players/player.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

class InputTest : public testing::Test {
protected:
    // The hit area sits on the child "Face" while the trigger sits on its parent, so the events
    // logged have risen from the child to the control.
    Node& AddControl(Node& parent, const std::string& name, Vec2 position) {
        Node& node = parent.AddChild(name).Place(anchor::Center, position, {200, 200});
        AddHitArea(node.AddChild("Face"));
        auto& trigger = node.Add<EventTrigger>();
        // The texts stand in the order of the EventTrigger::Type values from 0; a text out of
        // place would log events under the wrong name.
        for (int type = 0; const char* event : {" down", " up", " enter", " exit", " click"}) {
            trigger.AddEntry(EventTrigger::Type(type++), [=, this](auto&) { events.push_back(name + event); });
        }
        return node;
    }
    Events Taken() { return std::exchange(events, {}); }

    // Gathers the phases of all touches after each step, so a touch that lasts several frames adds
    // one entry per frame.
    std::vector<TouchPhase> PhasesOver(int frames) {
        std::vector<TouchPhase> phases;
        for (int frame = 0; frame < frames; ++frame) {
            app.Step();
            for (const Touch& touch : GetInput().GetTouches()) phases.push_back(touch.phase);
        }
        return phases;
    }

    Events events;
    // Members are built in the order they are declared: the player needs the app, and the controls
    // need the canvas that root hangs from.
    test::App app{test::Bare()};
    test::Player player{app};
    Node& root = test::AddCanvas().AddChild("Root").FillTurned(-90);
    Node& a = AddControl(root, "a", {-300, 500});
    Node& b = AddControl(root, "b", {300, 500});
};

TEST_F(InputTest, EachFingerHasItsOwnEventsAndEndsWithUpClickExit) {
    player.FingerDown(1, a.GetWorldPosition());
    player.FingerDown(2, b.GetWorldPosition());
    player.FingerUp(1);
    EXPECT_THAT(Taken(), ElementsAre("a enter", "a down", "b enter", "b down", "a up", "a click", "a exit"));

    player.FingerMove(2, a.GetWorldPosition());
    player.FingerUp(2);
    // The finger pressed b and let go over a. The up still goes to b, where the press began, and
    // neither control gets a click.
    EXPECT_THAT(Taken(), ElementsAre("b exit", "a enter", "b up", "a exit"));
}

TEST_F(InputTest, ALostFocusOrAHiddenControlEndsThePressWithoutAClick) {
    player.FingerDown(1, a.GetWorldPosition());
    player.Hold(KeyOf('z'));
    // Losing the focus lifts the finger and the held key alike, without either being released by
    // the player.
    app.SetPaused(true);
    app.Step();
    EXPECT_THAT(Taken(), ElementsAre("a enter", "a down", "a up", "a exit"));
    EXPECT_FALSE(GetInput().GetKey(KeyOf('z')));

    player.FingerDown(1, b.GetWorldPosition());
    b.SetActive(false);
    player.FingerUp(1);
    // Here the exit comes before the up, because the control vanished from under a finger that was
    // still down.
    EXPECT_THAT(Taken(), ElementsAre("b enter", "b down", "b exit", "b up"));
}

TEST_F(InputTest, WhatBeginsAndEndsWithinAFrameIsStillSeen) {
    // Both clicks are over before a frame has run. They must be queued and played out in order,
    // not merged into one or lost.
    for (int click = 0; click < 2; ++click) {
        app.Devices().SetMouseButton(true);
        app.Devices().SetMouseButton(false);
    }
    using enum TouchPhase;
    EXPECT_THAT(PhasesOver(5), ElementsAre(Began, Ended, Began, Ended));

    app.Devices().SetKey(KeyCode::Escape, true);
    app.Devices().SetKey(KeyCode::Escape, false);
    app.Step();
    // The key went down and up between two frames, so the press is reported in the first and the
    // release in the second.
    EXPECT_TRUE(GetInput().GetKeyDown(KeyCode::Escape));
    app.Step();
    EXPECT_TRUE(GetInput().GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, TheMouseHoversBeforeAndAfterItsClick) {
    player.Click(a.GetWorldPosition());
    // Unlike a finger, the mouse stays over the control after its button is released, so no exit
    // follows until it leaves the window.
    EXPECT_THAT(Taken(), ElementsAre("a enter", "a down", "a up", "a click"));
    app.Devices().LeaveMouse();
    app.Step();
    EXPECT_THAT(Taken(), ElementsAre("a exit"));
}

TEST_F(InputTest, AHigherCanvasBlocksUnlessItLetsPointersThrough) {
    Node& cover = test::AddCanvas(1);
    AddHitArea(cover);
    player.Tap(a);
    EXPECT_THAT(Taken(), ElementsAre());
    // The cover stays where it is and keeps its hit area; it just no longer stops pointers on
    // their way to the canvas below.
    cover.SetTakesPointer(false);
    player.Tap(a);
    EXPECT_THAT(Taken(), testing::Contains("a click"));
}

TEST_F(InputTest, ADragThatScrollsIsNoClickAndFlingsTheList) {
    auto& view = root.AddChild("View").Place(anchor::Center, {0, 0}, {400, 400}).Add<ScrollView>();
    Node& row = AddControl(view.GetContent().SetHeight(3000), "row", {0, 1250});
    player.FingerDown(1, row.GetWorldPosition());
    for (const float y : {0.0F, 50.0F, 100.0F}) player.FingerMove(1, view.GetNode().LocalToWorld({0, y}));
    // The row's centre is 250 below the content's top and so starts at -50 in the view. The finger
    // carries it from there to 100, which scrolls by 150.
    EXPECT_NEAR(view.GetOffset(), 150, 0.1);
    player.FingerUp(1);
    app.Wait(3);
    EXPECT_THAT(Taken(), ElementsAre("row enter", "row down", "row up", "row exit"));
    // Letting go at 150 and ending beyond 300 shows that the list ran on by itself. It also puts
    // the row's centre above the view's top edge, which the next tap relies on.
    EXPECT_GT(view.GetOffset(), 300);

    player.TapAt(row.GetWorldPosition());
    EXPECT_THAT(Taken(), ElementsAre()) << "the row is clipped away";
    player.Wheel(view.GetNode().GetWorldPosition(), -100);
    // The wheel stops at the end of the list: 3000 of content less the 400 that the view shows.
    EXPECT_EQ(view.GetOffset(), 2600);
}

TEST_F(InputTest, KeysTouchAControlOnlyWhileAFingerCould) {
    a.Add<KeyFinger>(std::vector{KeyOf('z')});
    app.Step();
    player.Hold(KeyOf('z'));
    EXPECT_THAT(Taken(), ElementsAre("a enter", "a down"));

    // The key is still held when its control goes, and the touch it made must not outlive the
    // control.
    a.Destroy();
    app.Step(3);
    EXPECT_THAT(GetInput().GetTouches(), testing::IsEmpty());

    b.Add<KeyFinger>(std::vector{KeyOf('x')});
    // A finger could no longer reach b under this root, so the key must not make a touch there
    // either.
    root.SetTakesPointer(false);
    app.Step();
    player.Hold(KeyOf('x'));
    EXPECT_THAT(GetInput().GetTouches(), testing::IsEmpty());
}

TEST_F(InputTest, EvenTheShortestTapOfAnArrowSteers) {
    using enum KeyCode;
    a.Add<KeyFinger>(KeyFinger::Steering{UpArrow, DownArrow, LeftArrow, RightArrow, 80});
    app.Step();
    player.Hold(LeftArrow);
    player.Release(LeftArrow);
    // The touch is still there although the key is already up, so the game gets to see the
    // deflection.
    ASSERT_EQ(GetInput().GetTouches().size(), 1U);
    // Left means 80 units to the left of the control's centre, measured in the control's own
    // turned space.
    EXPECT_LT(Length(a.WorldToLocal(GetInput().GetTouches()[0].position) - Vec2(-80, 0)), 0.01F);
    EXPECT_THAT(PhasesOver(3), ElementsAre(TouchPhase::Ended));
}

TEST_F(InputTest, JoysticksAreReadByNameAndReleasedWhenUnplugged) {
    player.Plug(1, "Pad");
    player.SetAxis(1, 13, 0.5F);
    player.Hold(JoystickButton(1, 3));
    player.Hold(KeyCode::LeftArrow);
    EXPECT_THAT(GetInput().GetJoystickNames(), ElementsAre("Keyboard", "Pad"));
    // The pad sits at position 1, which the axis names call 2. The arrow key shows up as a full
    // deflection of the stick at position 0, listed as "Keyboard".
    EXPECT_EQ(GetInput().GetAxis("xbox2_left_trigger"), 0.5F);
    EXPECT_EQ(GetInput().GetAxis("leftstick1horizontal"), -1);
    // Button 3 of the joystick at position 1 has the key code 373.
    EXPECT_TRUE(GetInput().GetKey(KeyCode{373}));

    player.Unplug(1);
    // The unplugged joystick leaves an empty name in its place, and its axis and held button fall
    // back to rest.
    EXPECT_THAT(GetInput().GetJoystickNames(), ElementsAre("Keyboard", ""));
    EXPECT_EQ(GetInput().GetAxis("xbox2_left_trigger"), 0);
    EXPECT_FALSE(GetInput().GetKey(KeyCode{373}));
}

TEST_F(InputTest, EachOfThe224AxisNamesReadsItsOwnAxis) {
    struct Named {
        int joystick;
        int axis;
        std::string_view name;
    };
    // Positions count from 0, the names' joystick numbers from 1.
    constexpr Named Samples[] = {
        {0, 1, "leftstick1horizontal"},  {0, 2, "leftstick1vertical"},     {0, 3, "joystick1_right_trigger"},
        {0, 4, "rightstick1horizontal"}, {0, 5, "rightstick1vertical"},    {0, 6, "dpad1_horizontal"},
        {0, 7, "dpad1_vertical"},        {0, 8, "joystick1_left_trigger"}, {0, 9, "joystick1Axis9"},
        {0, 10, "joystick1Axis10"},      {0, 11, "Joystick1Axis11"},       {0, 12, "xbox1_right_trigger"},
        {0, 13, "xbox1_left_trigger"},   {0, 14, "Joystick1Axis14"},       {1, 1, "leftstick2horizontal"},
        {3, 9, "joystick4Axis9"},        {3, 13, "xbox4_left_trigger"},    {3, 28, "Joystick4Axis28"},
        {4, 1, "Joystick5Axis1"},        {4, 13, "Joystick5Axis13"},       {7, 28, "Joystick8Axis28"},
    };
    // The comparison is exact, so capitals count: axis 10 is "joystick1Axis10" but axis 11 is
    // "Joystick1Axis11".
    for (const auto& [joystick, axis, name] : Samples) EXPECT_EQ(AxisNameOf(joystick, axis), name);
    // One step outside each limit: axes run from 1 to 28 and joysticks from 0 to 7.
    for (const auto& [joystick, axis] : {std::pair{0, 0}, {0, 29}, {-1, 1}, {8, 1}}) {
        EXPECT_EQ(AxisNameOf(joystick, axis), "") << joystick << ", " << axis;
    }

    std::set<std::string_view> names;
    for (int joystick = 0; joystick < JoystickCount; ++joystick) {
        app.Devices().SetJoystickName(joystick, "Pad");
        for (int axis = 1; axis <= JoystickAxisCount; ++axis) {
            // No two axes share a value, since an axis number stays below 30. The largest is 238 /
            // 256, and a division by 256 is exact in a float, so the values can be compared for
            // equality.
            app.Devices().SetAxis(joystick, axis, static_cast<float>(joystick * 30 + axis) / 256);
            names.insert(AxisNameOf(joystick, axis));
        }
    }
    // 8 joysticks with 28 axes each; a name used twice would make the set smaller.
    EXPECT_EQ(names.size(), 224U);
    // Reading starts after all the values are set, so a name that leads to the wrong axis finds
    // another value.
    for (int joystick = 0; joystick < JoystickCount; ++joystick) {
        for (int axis = 1; axis <= JoystickAxisCount; ++axis) {
            ASSERT_EQ(GetInput().GetAxis(AxisNameOf(joystick, axis)), static_cast<float>(joystick * 30 + axis) / 256)
                << AxisNameOf(joystick, axis);
        }
    }
}

}  // namespace
}  // namespace engine

/*
 * Checks the on-screen pad: how touches and keys on its controls become buttons and stick values,
 * and what survives when the pad is rebuilt. The fixture shows a pad before each test; PadPoint
 * turns a control and an offset into a place to touch, and the results are read from pad 1 through
 * InputWrapper. Control names and button names differ: control A presses Y, B presses B, C presses
 * X and D presses A. The last test mixes random events to find anything that stays held.
 */
#include "scenes/pad/virtual_pad.h"

#include <random>

#include "engine/ui/graphic.h"
#include "input_fixture.h"
#include "support/stages/pad.h"

namespace QX_Framework {
namespace {

using engine::KeyCode;
using engine::KeyOf;
using engine::Vec2;
using test::PadControl;
using test::PadPoint;
using testing::ElementsAre;
using testing::IsEmpty;
using ID = VirtualButtonID;
using enum PadButton;

// The layout test compares each pair of these, and the random test picks its touches from them.
constexpr ID ShownControls[] = {ID::A, ID::B, ID::C, ID::D, ID::L1, ID::R1, ID::L2, ID::R2, ID::Start, ID::StickL};

class VirtualPad : public InputFixture {
protected:
    VirtualPad() { test::ShowPad(); }

    static Vec2 Stick() { return Input().GetAxis(PadID::Pad1, StickL); }

    // Lands on the middle of the stick and drags from there, so the result is the same for a fixed
    // and a floating stick. An offset of 100 is full travel: 60 reads as 0.6.
    void Steer(int finger, Vec2 offset) {
        player.FingerDown(finger, PadPoint(ID::StickL));
        player.FingerMove(finger, PadPoint(ID::StickL, offset));
    }
};

MATCHER_P(IsNear, expected, "") {
    // Stick values and places come out of float arithmetic, so they are compared by distance and
    // not for equality.
    return engine::Length(arg - expected) < 1e-3F;
}

TEST_F(VirtualPad, OneFingerSteersWhileTwoPressButtonsInEveryDirection) {
    for (const auto direction : test::AllDirections) {
        SCOPED_TRACE(static_cast<int>(direction));
        test::ShowPad(direction);
        player.FingerDown(1, PadPoint(ID::A));
        // 150 lies beyond full travel and is cut to a length of 1.
        Steer(2, {150, 0});
        player.FingerDown(3, PadPoint(ID::C));
        EXPECT_THAT(Held(), ElementsAre(X, Y, Right, StickL));
        EXPECT_THAT(Stick(), IsNear(Vec2(1, 0)));

        player.FingerUp(1);
        // A diagonal holds both of its directions, and lifting finger 1 does not disturb the
        // stick.
        player.FingerMove(2, PadPoint(ID::StickL, {-60, 60}));
        EXPECT_THAT(Held(), ElementsAre(X, Up, Left, StickL));
        player.FingerUp(2);
        player.FingerUp(3);
        EXPECT_THAT(Held(), IsEmpty());
    }
}

TEST_F(VirtualPad, KeysDoTheSameInEveryDirection) {
    for (const auto direction : test::AllDirections) {
        SCOPED_TRACE(static_cast<int>(direction));
        test::ShowPad(direction);
        app.Step();
        // The keys z and c stand for controls A and C, and the arrows for the stick. Down and
        // Right together give a diagonal, as a finger would.
        for (const KeyCode key : {KeyOf('z'), KeyCode::RightArrow, KeyOf('c')}) player.Hold(key);
        EXPECT_THAT(Held(), ElementsAre(X, Y, Right, StickL));
        player.Release(KeyOf('z'));
        player.Hold(KeyCode::DownArrow);
        EXPECT_THAT(Held(), ElementsAre(X, Down, Right, StickL));
        for (const KeyCode key : {KeyCode::DownArrow, KeyCode::RightArrow, KeyOf('c')}) player.Release(key);
        EXPECT_THAT(Held(), IsEmpty());
    }
}

TEST_F(VirtualPad, EachControlAndItsKeyPressTheirButtons) {
    struct Case {
        ID control;
        std::vector<KeyCode> keys;
        std::vector<PadButton> held;
    };
    for (const auto& [control, keys, held] : std::vector<Case>{
             {ID::B, {KeyOf('x')}, {B, Cancel}},
             {ID::D, {KeyOf('v')}, {A, Submit}},
             {ID::L1, {KeyOf('5')}, {L1}},
             {ID::R1, {KeyOf('1'), KeyCode::Return}, {R1}},
             {ID::L2, {}, {L2}},
             {ID::R2, {}, {R2}},
             {ID::Start, {KeyOf('p')}, {Start}},
         }) {
        player.FingerDown(0, PadPoint(control));
        EXPECT_EQ(Held(), held);
        player.FingerUp(0);
        // L2 and R2 list no keys, so they are checked by touch alone.
        for (const KeyCode key : keys) {
            player.Hold(key);
            EXPECT_EQ(Held(), held);
            player.Release(key);
        }
    }
}

TEST_F(VirtualPad, TheStickHoldsDirectionsWithinItsConeAndBeyondItsPlay) {
    struct Case {
        float cone, play, degreesFromUp, travel;
        std::vector<PadButton> held;
    };
    // Angles run clockwise from up, and the cone reaches to both sides of each direction. With a
    // cone of 60, 45 degrees is within reach of Up and Right, while 61 is too far from Up but only
    // 29 from Right. The play is a share of full travel: at 0.5, a travel of 49 holds no direction
    // and 51 does, though StickL is held either way.
    for (const auto& [cone, play, degrees, travel, held] : std::vector<Case>{
             {60, 0.5F, 45, 100, {Up, Right, StickL}},
             {60, 0.5F, 61, 100, {Right, StickL}},
             {60, 0.5F, 180, 49, {StickL}},
             {60, 0.5F, 180, 51, {Down, StickL}},
             {46, 0.5F, 50, 100, {Right, StickL}},
             {60, 0.2F, 270, 25, {Left, StickL}},
         }) {
        // Both settings outlast a case, so each case sets both.
        Input().SetStickAngleVirtualPad(PadID::Pad1, cone);
        Input().SetStickLengthMinVirtualPad(PadID::Pad1, play);
        Steer(0, engine::Rotated({0, travel}, -degrees));
        EXPECT_EQ(Held(), held) << degrees << " degrees, " << travel;
        player.FingerUp(0);
    }
}

TEST_F(VirtualPad, AFloatingStickStartsFromWhereTheFingerLands) {
    for (const bool floating : {true, false}) {
        Input().SetStickTypeVirtualPad(floating);
        player.FingerDown(0, PadPoint(ID::StickL, {60, 0}));
        player.FingerMove(0, PadPoint(ID::StickL, {60, 30}));
        // The finger lands 60 to the right and moves 30 up. A floating stick counts only the move,
        // a fixed one also the distance from its middle.
        EXPECT_THAT(Stick(), IsNear(Vec2(floating ? 0 : 0.6F, 0.3F)));
        player.FingerUp(0);
    }
}

TEST_F(VirtualPad, TheStickFollowsOneFingerUntilThatEndsOrIsCancelled) {
    Steer(1, {100, 0});
    Steer(2, {-100, 0});
    // Finger 2 came while finger 1 had the stick, so neither its move nor its end may change the
    // value.
    player.FingerUp(2);
    EXPECT_THAT(Stick(), IsNear(Vec2(1, 0)));

    player.FingerCancel(1);
    EXPECT_THAT(Held(), IsEmpty());
    // The cancel must free the stick for the next finger, not just centre it.
    Steer(3, {0, 100});
    EXPECT_THAT(Stick(), IsNear(Vec2(0, 1)));
}

TEST_F(VirtualPad, LosingTheFocusReleasesAButton) {
    player.FingerDown(0, PadPoint(ID::A));
    // The finger is still down, so the release comes from the pause alone.
    app.SetPaused(true);
    app.Step();
    EXPECT_TRUE(Input().GetRelease(PadID::Pad1, Y));
}

TEST_F(VirtualPad, HiddenButtonsAndAPadThatTakesNoTouchesPressNothing) {
    // The button is hidden before the pad is shown anew, so the new pad has to take over the
    // setting.
    Input().SetButtonVisibleVirtualPad(Y, false);
    test::ShowPad(DisplayDirection::Prtrait);
    app.Step();
    EXPECT_FALSE(player.Sees("A"));
    player.FingerDown(0, PadPoint(ID::A));
    player.Hold(KeyOf('z'));
    EXPECT_THAT(Held(), IsEmpty());

    // This setting silences keys as well as touches, which is why control B is tried with a finger
    // and C with its key.
    Input().SetRaycastVirtualPad(false);
    player.FingerDown(1, PadPoint(ID::B));
    player.Hold(KeyOf('c'));
    EXPECT_THAT(Held(), IsEmpty());
}

TEST_F(VirtualPad, ARebuiltPadKeepsItsSettings) {
    PadLayoutInfo layout;
    layout._Buttons[ID::B] = {{-40, 25}, 0.75F};
    Input().SetPadLayout(layout);
    Input().SetAlphaVirtualPad(0.5F);
    Input().SetScaleVirtualPad(0.8F);
    Input().SetStickTypeVirtualPad(false);
    Input().SetRaycastVirtualPad(false);
    // A handle turns false once its node is destroyed, which tells a rebuilt pad from one that was
    // only changed.
    const engine::Handle<engine::Node> before = PadControl(ID::B);

    test::ShowPad(DisplayDirection::Prtrait);
    app.Step();
    EXPECT_FALSE(before);
    EXPECT_THAT(PadControl(ID::B).GetLocalPosition(), IsNear(Vec2(-40, 25)));
    EXPECT_EQ(PadControl(ID::B).GetScale(), Vec2(0.75F));
    EXPECT_EQ(PadControl(ID::B).GetParent()->GetParent()->GetScale(), Vec2(0.8F)) << "the pad's own scale";
    EXPECT_EQ(Input().GetVirtualButton().Root().GetOpacity(), 0.5F);
    EXPECT_FALSE(Input().GetVirtualButton().Root().TakesPointer());

    const engine::Handle<engine::Node> portrait = PadControl(ID::B);
    Input().SetTypeVirtualPad(VirtualPadType::Arcade);
    app.Step();
    EXPECT_FALSE(portrait) << "another type is another pad";
    // Touches were switched off above and have to come back before the stick can be tried.
    Input().SetRaycastVirtualPad(true);
    // The finger lands 60 off the middle without moving: a floating stick would read 0 here.
    player.FingerDown(0, PadPoint(ID::StickL, {60, 0}));
    EXPECT_THAT(Stick(), IsNear(Vec2(0.6F, 0))) << "a fixed stick";
    EXPECT_THAT(PadControl(ID::B).GetLocalPosition(), IsNear(Vec2(-40, 25)));
}

TEST_F(VirtualPad, AForcedPressedLookOutlastsPressesAndFocusLosses) {
    // This refers into the current pad, so nothing in this test may rebuild it.
    const auto& button = Input().GetVirtualButton().Button(ID::D);
    const auto looksPressed = [&] {
        player.Settle();
        return button.GetTargetGraphic()->GetTint() == button.GetTints().pressed;
    };
    // The look is set by the button A, which control D presses. It changes only the tint: nothing
    // is held below.
    Input().SetButtonDisplayVirtualPad(PadID::Pad1, A, true);
    player.TapAt(PadPoint(ID::D));
    EXPECT_TRUE(looksPressed());
    app.SetPaused(true);
    app.SetPaused(false);
    EXPECT_TRUE(looksPressed());
    EXPECT_THAT(Held(), IsEmpty());
    Input().SetButtonDisplayVirtualPad(PadID::Pad1, A, false);
    EXPECT_FALSE(looksPressed());
}

TEST_F(VirtualPad, TheControlsAreClearOfEachOtherAndOfTheEdgesInEveryWindow) {
    for (const engine::IVec2 window : {engine::IVec2(1024, 768), {1280, 720}, {1600, 720}}) {
        for (const auto direction : test::AllDirections) {
            app.Host().window = window;
            // The frame lets the new window size take effect before the pad is laid out in it.
            app.Step();
            test::ShowPad(direction);
            const engine::Node& root = Input().GetVirtualButton().Root();
            // The limit at the top is taken off in the pad's own coordinates and then carried to
            // world space, so it stays at the pad's top in every display direction.
            const auto allowed = root.GetRect().Inset({.top = QX_Application::scenes::PadTopLimit});
            for (const ID id : ShownControls) {
                const engine::Rect rect = PadControl(id).GetWorldRect();
                EXPECT_TRUE(root.GetWorldTransform().Bounds(allowed).Contains(rect)) << PadControl(id).GetName();
                for (const ID other : ShownControls) {
                    // A control does overlap itself, so the overlap is expected to be empty just
                    // for two different ones.
                    EXPECT_EQ(rect.Intersection(PadControl(other).GetWorldRect()).IsEmpty(), other != id);
                }
            }
        }
    }
}

TEST_F(VirtualPad, NoOrderOfEventsLeavesAnythingHeld) {
    // A fixed seed gives the same numbers in each run. The remainder is used because the results
    // of the standard distributions differ between libraries.
    std::mt19937 random(1);
    const auto below = [&](std::size_t count) { return static_cast<int>(random() % count); };
    // The last key is button 0 of joystick 1, which the configuration below maps to ButtonA and so
    // to Y.
    constexpr KeyCode Keys[] = {KeyOf('z'), KeyCode::LeftArrow, KeyCode::Escape, engine::JoystickButton(1, 0)};
    constexpr int Fingers = 3;
    engine::Input& devices = app.Devices();
    const auto somewhere = [&] { return PadPoint(ShownControls[below(std::size(ShownControls))], {below(40), 0}); };
    const std::function<void()> events[] = {
        [&] { devices.BeginTouch(below(Fingers), somewhere()); },
        [&] { devices.BeginTouch(below(Fingers), PadPoint(ID::StickL)); },
        [&] { devices.MoveTouch(below(Fingers), somewhere()); },
        [&] { devices.EndTouch(below(Fingers)); },
        [&] { devices.CancelTouch(below(Fingers)); },
        [&] { devices.SetKey(Keys[below(std::size(Keys))], below(3) != 0); },
        [&] { devices.SetAxis(1, 1, 1); },
        [&] { app.SetPaused(below(2)); },
        [&] { Input().SetActiveVirtualPad(below(2)); },
        [&] { test::ShowPad(test::AllDirections[below(4)]); },
        [&] { Input().SetButtonVisibleVirtualPad(Y, below(2)); },
        [&] { Input().SetEnableBluetoothPad(below(2)); },
        [&] { app.Host().Plug(1, below(2) ? "Wheel" : ""); },
    };
    const VirtualControllerConfig wheel{"Wheel", 1, {.ButtonA = 0, .StickRight = {1, true}}};
    // The same joystick is listed twice, so one press reaches pads 1 and 2 and both have something
    // to let go of.
    Input().SetVirtualControllerConfig({wheel, wheel});
    for (const PadID pad : {PadID::Pad1, PadID::Pad2}) Input().SetRapidSpeed(pad, Y, 30);

    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        for (int event = 0; event < 12; ++event) {
            events[below(std::size(events))]();
            // Zero to two frames pass, so several events can fall into one frame.
            app.Step(below(3));
        }
        // Only fingers, keys and the axis are let go. Pause, visibility, display direction and the
        // controller switch stay as they fell and carry over into the next round, so the release
        // has to work in each of these states.
        for (int finger = 0; finger < Fingers; ++finger) devices.EndTouch(finger);
        for (const KeyCode key : Keys) devices.SetKey(key, false);
        devices.SetAxis(1, 1, 0);
        app.Step(12);
        for (const PadID pad : {PadID::Pad1, PadID::Pad2}) {
            // A failed assertion ends the test here, and the trace names the round in which
            // something first stayed held.
            ASSERT_THAT(Held(pad), IsEmpty());
            ASSERT_EQ(Input().GetAxis(pad, StickL), Vec2(0));
            ASSERT_FALSE(Input().GetPressDirection(pad, PadAxis::Right));
            ASSERT_FALSE(Input().GetRapid(pad, Y) || Input().GetRapidPress(pad, Y));
        }
        ASSERT_FALSE(Input().IsTouchAny());
    }
}

}  // namespace
}  // namespace QX_Framework

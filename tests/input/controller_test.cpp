/*
 * Checks how joysticks, keys and touches become pad buttons, and which device drives which pad. A
 * test moves the raw devices through the player and reads the result back from InputWrapper,
 * mostly as the list of held buttons. Without configurations a pad reads the joystick with its own
 * index; with them, the place in the list decides the pad, and name and joystick must both match.
 * The last two tests run desktop and console controllers directly, and so call Init and Calc
 * themselves.
 */
#include "input/variants/console_controller.h"
#include "input/variants/pc_controller.h"
#include "input_fixture.h"
#include "support/stages/pad.h"

namespace QX_Framework {
namespace {

using engine::JoystickButton;
using engine::KeyCode;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using enum PadButton;

constexpr PadID Pad1 = PadID::Pad1, Pad2 = PadID::Pad2, Pad3 = PadID::Pad3;

class Controllers : public InputFixture {
protected:
    // While this is off, the on-screen pad drives pad 1 instead of a controller.
    Controllers() { Input().SetEnableBluetoothPad(true); }

    // The button numbers differ from the default map, so a test can tell which map was used. The
    // flag of an axis is its direction: {3, true} presses L2 at 0.5 but not at -1. The d-pad axes
    // are those of the default map, which lets ExpectMap check them for both.
    static VirtualControllerConfig Config(std::string name, int joystick) {
        return {std::move(name),
                joystick,
                {.ButtonA = 4,
                 .ButtonB = 5,
                 .ButtonC = 6,
                 .ButtonD = 7,
                 .ButtonL1 = 8,
                 .ButtonR1 = 9,
                 .ButtonR2 = 10,
                 .ButtonOption = 11,
                 .AxisL2 = {3, true},
                 .AxisR2 = {4, true},
                 .DpadUp = {6, false},
                 .DpadDown = {6, true},
                 .DpadLeft = {5, false},
                 .DpadRight = {5, true},
                 .StickUp = {2, false},
                 .StickDown = {2, true},
                 .StickLeft = {1, false},
                 .StickRight = {1, true}}};
    }

    void Configure(const VirtualControllerConfigs& configs) {
        Input().SetVirtualControllerConfig(configs);
        // One frame passes so that the pads are read after the new list is in force.
        app.Step();
    }

    std::vector<PadButton> HeldByButton(PadID pad, int joystick, int button) {
        player.Hold(JoystickButton(joystick, button));
        auto held = Held(pad);
        // Letting go again keeps one case from showing up in the next.
        player.Release(JoystickButton(joystick, button));
        return held;
    }

    std::vector<PadButton> HeldByAxis(PadID pad, int joystick, int axis, float value) {
        player.SetAxis(joystick, axis, value);
        auto held = Held(pad);
        player.SetAxis(joystick, axis, 0);
        return held;
    }

    struct ButtonCase {
        int button;
        std::vector<PadButton> held;
    };
    struct AxisCase {
        int axis;
        float value;
        std::vector<PadButton> held;
    };

    // Checks the given cases, then the d-pad and the left stick, which both maps share. The axes
    // are taken by value because the d-pad cases are added to them.
    void ExpectMap(PadID pad, int joystick, const std::vector<ButtonCase>& buttons, std::vector<AxisCase> axes) {
        axes.insert(axes.end(), {{6, -1, {Up}}, {6, 1, {Down}}, {5, -1, {Left}}, {5, 1, {Right}}});
        for (const auto& [button, held] : buttons) EXPECT_EQ(HeldByButton(pad, joystick, button), held) << button;
        for (const auto& [axis, value, held] : axes) EXPECT_EQ(HeldByAxis(pad, joystick, axis, value), held) << axis;
        // Up is negative on the joystick but positive in the result, so -0.5 on axis 2 reads as
        // 0.5. The stick is not centred again, which would disturb any button cases after it.
        player.SetAxis(joystick, 1, -0.25F);
        player.SetAxis(joystick, 2, -0.5F);
        EXPECT_EQ(Input().GetAxis(pad, StickL), Vec2(-0.25F, 0.5F));
    }
};

TEST_F(Controllers, WithoutConfigurationsEachPadReadsItsOwnJoystickByTheDefaultMap) {
    player.Plug(1, "Wheel");
    EXPECT_TRUE(Input().IsConnectedPad(Pad2));
    EXPECT_FALSE(Input().IsConnectedPad(Pad3));
    ExpectMap(Pad2, 1,
              {{0, {Y}},
               {1, {B, Cancel}},
               {2, {X}},
               {13, {A, Submit}},
               {3, {L1}},
               {14, {R1}},
               {7, {Start}},
               {8, {Select}},
               {11, {StickL}},
               {10, {StickR}}},
              {{13, 0.5F, {L2}}, {12, 0.5F, {R2}}, {12, -1, {}}});
}

TEST_F(Controllers, AConfigurationSaysWhatEachButtonAndAxisMeans) {
    player.Plug(5, "Wheel");
    Configure({Config("Wheel", 5)});
    // The only configuration drives pad 1 although its joystick is number 5. Submit comes with Y
    // here and with A in the default map. As R2 has a button, its axis is ignored: axis 4 at 1
    // holds nothing.
    ExpectMap(Pad1, 5,
              {{4, {Y, Submit}}, {5, {B, Cancel}}, {6, {X}}, {7, {A}}, {8, {L1}}, {9, {R1}}, {10, {R2}}, {11, {Start}}},
              {{3, 0.5F, {L2}}, {3, -1, {}}, {4, 1, {}}});
}

TEST_F(Controllers, AnUnassignedButtonDoesNotReadTheJoystickBefore) {
    player.Plug(1, "Stick");
    player.Plug(2, "Wheel");
    // This configuration assigns no buttons. A number that means "none" must not reach back from
    // joystick 2 into the keys of joystick 1.
    Configure({VirtualControllerConfig{"Wheel", 2}});
    EXPECT_THAT(HeldByButton(Pad1, 1, 19), IsEmpty());
}

TEST_F(Controllers, AConfigurationMatchesOnlyItsNameAtItsPlace) {
    player.Plug(1, "Stick");
    player.Plug(2, "Wheel");
    // The first entry finds a stick where it wants a wheel, so pad 1 stays unconnected; the second
    // does not move up to fill the gap.
    Configure({Config("Wheel", 1), Config("Wheel", 2)});
    EXPECT_FALSE(Input().IsConnectedPad(Pad1));
    EXPECT_TRUE(Input().IsConnectedPad(Pad2));
    EXPECT_FALSE(Input().IsConnectedPad(Pad3));

    player.Hold(JoystickButton(2, 6));
    EXPECT_THAT(Held(Pad2), ElementsAre(X));
    // The button is never released, so the pad must let go of it because the joystick is gone.
    player.Unplug(2);
    EXPECT_FALSE(Input().IsConnectedPad(Pad2));
    EXPECT_THAT(Held(Pad2), IsEmpty());

    player.Plug(1, "Wheel");
    EXPECT_TRUE(Input().IsConnectedPad(Pad1));
    Configure({Config("Wheel", 7), VirtualControllerConfig::Reset()});
    EXPECT_FALSE(Input().IsConnectedPad(Pad1));
    EXPECT_FALSE(Input().IsConnectedPad(Pad2));
}

TEST_F(Controllers, SwitchingThemOffLetsGoOfWhatTheyHoldAndGivesPad1BackToTheScreen) {
    player.Plug(1, "Stick");
    player.Plug(2, "Wheel");
    Configure({Config("Stick", 1), Config("Wheel", 2)});
    player.Hold(JoystickButton(1, 6));
    player.Hold(JoystickButton(2, 6));
    test::ShowPad();
    player.FingerDown(0, test::PadPoint(VirtualButtonID::A));
    EXPECT_THAT(Held(Pad1), ElementsAre(X)) << "the controller drives pad 1, not the on-screen pad";

    // Both joystick buttons and the finger stay down, so what changes below comes from the switch
    // alone.
    Input().SetEnableBluetoothPad(false);
    app.Step();
    EXPECT_TRUE(Input().IsConnectedPad(Pad1));
    EXPECT_THAT(Held(Pad1), ElementsAre(Y)) << "the finger that rests on A";
    EXPECT_THAT(Held(Pad2), IsEmpty());
}

TEST_F(Controllers, ADirectionIsHeldAtOnceAndItsEdgeComesAFrameLater) {
    player.Plug(1, "Wheel");
    // The threshold for a direction lies between 0.7 and 0.8. Held directions follow the axis at
    // once, while the down, repeat and release edges need one more frame.
    player.SetAxis(1, 2, -0.7F);
    EXPECT_FALSE(Input().GetPressDirection(Pad2, PadAxis::Up));
    player.SetAxis(1, 2, -0.8F);
    EXPECT_TRUE(Input().GetPressDirection(Pad2, PadAxis::Up));
    EXPECT_FALSE(Input().GetDownDirection(Pad2, PadAxis::Up));
    app.Step();
    EXPECT_TRUE(Input().GetDownDirection(Pad2, PadAxis::Up));
    EXPECT_TRUE(Input().GetRepeatDirection(Pad2, PadAxis::Up));
    player.SetAxis(1, 2, 0);
    app.Step();
    EXPECT_TRUE(Input().GetReleaseDirection(Pad2, PadAxis::Up));
}

TEST_F(Controllers, TheBackKeyCancelsOnPad1WhateverDrivesIt) {
    for (const bool driven : {true, false}) {
        Input().SetEnableBluetoothPad(driven);
        player.Hold(KeyCode::Escape);
        EXPECT_THAT(Held(), ElementsAre(Cancel));
        EXPECT_TRUE(Input().GetDownBackButton());
        app.Step();
        EXPECT_FALSE(Input().GetDownBackButton());
        EXPECT_TRUE(Input().GetPressBackButton());
        player.Release(KeyCode::Escape);
    }
}

TEST_F(Controllers, TheLockHidesInputFromAllButTheSystemDialog) {
    constexpr int Dialog = InputWrapper::InputGetAuthoritySystemDialog;
    player.Hold(JoystickButton(0, 0));
    player.Hold(KeyCode::Escape);
    player.FingerDown(0, {10, 20});
    Input().SetGetInputLock(Dialog);

    EXPECT_THAT(Held(), IsEmpty());
    EXPECT_TRUE(Input().GetPress(Pad1, Cancel, Dialog));
    EXPECT_FALSE(Input().GetTouchScreen());
    EXPECT_TRUE(Input().GetTouchScreen(Dialog));
    // To a caller without authority each touch looks ended, even in slot 4, which has no finger.
    // The dialog sees that the finger in slot 0 is still down.
    EXPECT_TRUE(Input().GetTouchEnd(4));
    EXPECT_FALSE(Input().GetTouchEnd(0, Dialog));
    // These two take no authority and answer in spite of the lock.
    EXPECT_TRUE(Input().IsTouchAny());
    EXPECT_EQ(Input().GetTouchPosition(0), Vec2(10, 20));
}

TEST_F(Controllers, TheDesktopVariantReadsKeysAndAddsThemToJoystick1) {
    PCControllerManager desktop;
    desktop.Init();
    const auto held = [&] {
        desktop.Calc();
        std::vector<PadButton> buttons;
        for (const PadButton button : AllIds<PadButton>) {
            if (desktop.GetButton(Pad1, button).IsPress()) buttons.push_back(button);
        }
        return buttons;
    };
    app.Devices().SetKeyboardJoystick({.joystick = -1});
    player.Unplug(0);
    player.Hold(KeyCode::Return);
    EXPECT_THAT(held(), ElementsAre(R1, Select, Submit));
    // Keys press buttons without a joystick but do not count as a connected pad.
    EXPECT_FALSE(desktop.IsConnectedPad(Pad1));

    player.Plug(0, "Stick");
    player.Hold(JoystickButton(0, 1));
    player.SetAxis(0, 8, 1);
    // The keys still held add R1, Select and Submit; joystick button 1 adds B and Cancel, and axis
    // 8 adds Up.
    EXPECT_THAT(held(), ElementsAre(B, Up, R1, Select, Submit, Cancel));
    EXPECT_TRUE(desktop.IsConnectedPad(Pad1));
    EXPECT_FALSE(desktop.IsConnectedPad(Pad2));
}

TEST_F(Controllers, TheTwoConsoleVariantsConfirmWithOppositeButtons) {
    PS4Controller older;
    PS5Controller newer;
    player.Hold(JoystickButton(1, 1));
    // The two variants have different types, so the list names their common base. Button 1 shows
    // up as Submit or Cancel after InputController, not after Calc alone.
    for (ConsoleController* pad : std::initializer_list<ConsoleController*>{&older, &newer}) {
        pad->Init(1);
        pad->Calc();
        EXPECT_FALSE(pad->Buttons()[A].IsPress());
        pad->InputController();
    }
    EXPECT_TRUE(older.Buttons()[Submit].IsPress());
    EXPECT_TRUE(newer.Buttons()[Cancel].IsPress());
}

}  // namespace
}  // namespace QX_Framework

/*
 * Takes one journey through controller set-up with a game pad and again with a keyboard: the
 * buttons are captured from the controller list, then have to work the menus, a game and the pause
 * menu. The fixture turns a button of the test into the key or stick movement of the device under
 * test, so the journey is written only once. A recording core takes the place of the real one and
 * shows which input bits arrive. The same play is repeated after a restart.
 */
#include <gmock/gmock.h>

#include "support/host/recording_core.h"
#include "support/players/controller_fitter.h"

namespace {

using namespace QX_Application;
using engine::KeyCode;
using engine::KeyOf;
using Fitter = test::ControllerFitter;
using Text = TLocalizeText;

enum class Device { GamePad, Keyboard };

class ControllerSetUpJourney : public ::testing::TestWithParam<Device> {
protected:
    ControllerSetUpJourney() { core.InstallIn(app.Host()); }

    // On the keyboard the button's value is an index into the string, so 0 gives z and 6 gives p;
    // at() throws beyond that.
    KeyCode Key(Fitter::Button button) const {
        return keyboard ? KeyOf(std::string_view("zxcv51p").at(button)) : Fitter::KeyOf(button);
    }
    void Down() { keyboard ? player.Press(KeyCode::DownArrow) : player.Flick(1, Fitter::DpadY, 1); }
    void HoldLeft(bool held) {
        if (!keyboard) return player.SetAxis(1, Fitter::StickX, held ? -1 : 0);
        held ? player.Hold(KeyCode::LeftArrow) : player.Release(KeyCode::LeftArrow);
    }

    /// From the title, without a touch.
    void PlayAndPause() {
        Down();
        player.Press(Key(Fitter::A));
        app.Wait(3);
        player.Press(Key(Fitter::A));
        app.WaitForFlow(FlowID::Emurater);
        player.WaitForGame();
        EXPECT_EQ(app.Information().Status()._GameMode, static_cast<int>(test::Mode::Overseas));
        EXPECT_FALSE(player.SeesNode("PadStick"));

        const std::pair<Fitter::Button, std::uint32_t> buttons[] = {{Fitter::A, MORVANE_P1_BUTTONA},
                                                                    {Fitter::B, MORVANE_P1_BUTTONB},
                                                                    {Fitter::C, MORVANE_P1_BUTTONC},
                                                                    {Fitter::Credit, MORVANE_P1_COIN},
                                                                    {Fitter::Start, MORVANE_P1_START}};
        HoldLeft(true);
        for (const auto& [button, bit] : buttons) {
            player.Hold(Key(button));
            // Left is held throughout, so the core must see that bit together with the button's
            // own. Equality also fails on a bit too many.
            EXPECT_EQ(core.buttons, bit | MORVANE_P1_LEFT) << button;
            player.Release(Key(button));
        }
        HoldLeft(false);

        player.Press(Key(Fitter::Option));
        player.WaitToSee(Text::MenuItem6);
        player.Press(Key(Fitter::B));
        player.WaitForGame();
    }

    const bool keyboard = GetParam() == Device::Keyboard;
    // Declared before app and so destroyed after it, which keeps the core alive while the
    // application goes down.
    test::RecordingCore core;
    test::App app{{.start = false}};
    Fitter player{app};
};

TEST_P(ControllerSetUpJourney, WhatIsCapturedWorksTheMenusAndAGameAlsoAfterARestart) {
    app.StartAt(FlowID::Title);
    player.Plug(1, "Game pad");
    player.OpenList();
    player.Tap(keyboard ? "Keyboard" : "Game pad");
    player.Change(PauseMenuID::ControllerPlayer);
    player.StartCapture();
    keyboard ? player.CaptureKeyboard() : player.CaptureGamePad(1);
    player.Keep();

    player.Press(Key(Fitter::B));
    player.WaitToSee(Text::ControllerListCaption);
    EXPECT_TRUE(player.Sees("1P"));
    player.Press(Key(Fitter::B));
    EXPECT_FALSE(player.Sees(Text::ControllerListCaption));
    EXPECT_FALSE(player.Sees(Text::ControllerListExp));
    PlayAndPause();

    // Nothing is captured again after this, so the second round depends on what Keep() left
    // behind.
    app.Restart();
    app.WaitForFlow(FlowID::Title);
    PlayAndPause();
}

INSTANTIATE_TEST_SUITE_P(EitherDevice, ControllerSetUpJourney, ::testing::Values(Device::GamePad, Device::Keyboard));

}  // namespace

/*
 * Checks which button bits arrive at the core from touches, keys and controllers. The player
 * changes a simulated device, the app runs frames, and core.buttons then holds the word that the
 * core was given. Tests compare the whole word, so a stray bit fails them too, or count frames
 * with FramesWith to see pulses. The last test drives an AutoRapidManager by hand and needs no
 * game.
 */
#include "emulator/auto_rapid_manager.h"
#include "pausemenu/settings_apply.h"
#include "play_fixture.h"

namespace {

using namespace QX_Application;
using test::Gamer;
using test::Mode;

class GameInput : public test::PlayFixture {
protected:
    /// The frames, of 60, in which those bits reach the core.
    int FramesWith(std::uint32_t bits) {
        int frames = 0;
        for (int frame = 0; frame < 60; ++frame) {
            app.Step();
            // All the given bits must be set for a frame to count, so half of a combination adds
            // nothing. Counting also moves the app on by 60 frames.
            frames += (core.buttons & bits) == bits;
        }
        return frames;
    }
};

TEST_F(GameInput, ATouchReachesTheCoreInTheFrameThatReadsIt) {
    player.StartGame(Mode::Original);
    const std::pair<const char*, std::uint32_t> controls[] = {{"A", MORVANE_P1_BUTTONA},
                                                              {"B", MORVANE_P1_BUTTONB},
                                                              {"C", MORVANE_P1_BUTTONC},
                                                              {"L1", MORVANE_P1_COIN},
                                                              {"R1", MORVANE_P1_START}};
    for (const auto& [control, bits] : controls) {
        player.HoldPad(0, control);
        EXPECT_EQ(core.buttons, bits) << control;
        player.FingerUp(0);
        // A release needs a frame of its own before the word is empty again.
        app.Step();
        EXPECT_EQ(core.buttons, 0U) << control;
    }

    // The key stays down while the finger moves the stick, so the last word has to join both
    // devices. The offset (-80, 80) is left and up.
    player.Hold(engine::KeyOf('z'));
    EXPECT_EQ(core.buttons, std::uint32_t{MORVANE_P1_BUTTONA});
    player.HoldPad(0, "Stick");
    player.FingerMove(0, player.LocateNode("PadStick") + engine::Vec2(-80, 80));
    EXPECT_EQ(core.buttons, std::uint32_t{MORVANE_P1_BUTTONA | MORVANE_P1_UP | MORVANE_P1_LEFT});
}

// Each controller feeds its own player in Original mode. In the score mode the same input leaves
// just the first player's C: the credit and the whole second controller are dropped.
TEST_F(GameInput, TwoControllersPlayOriginalModeButOnlyOneWithoutCoinsAScoreMode) {
    player.SetUpController(1);
    player.SetUpController(2);
    const std::pair<Mode, std::uint32_t> cases[] = {
        {Mode::Original, MORVANE_P1_COIN | MORVANE_P1_BUTTONC | MORVANE_P2_BUTTONA | MORVANE_P2_DOWN},
        {Mode::Tarvosk, MORVANE_P1_BUTTONC}};
    for (const auto& [mode, word] : cases) {
        player.StartGame(mode);
        EXPECT_FALSE(player.SeesNode("PadStick"));
        player.Hold(Gamer::KeyOf(Gamer::Credit));
        player.Hold(Gamer::KeyOf(Gamer::A, 2));
        player.SetAxis(Gamer::JoystickOf(2), 4, -1);
        player.Hold(Gamer::KeyOf(Gamer::C));
        EXPECT_EQ(core.buttons, word);
    }
}

TEST_F(GameInput, AStickGivesADirectionOnlyBeyondItsClamp) {
    player.SetUpController();
    player.StartGame(Mode::Original);
    // The pairs close in on the limit from both sides: 0.45 still counts as rest and 0.46 as a
    // full direction, with the same limit to the left.
    const std::pair<float, std::uint32_t> cases[] = {
        {0.45F, 0}, {0.46F, MORVANE_P1_RIGHT}, {-0.45F, 0}, {-0.46F, MORVANE_P1_LEFT}};
    for (const auto& [deflection, word] : cases) {
        player.SetAxis(Gamer::JoystickOf(1), 1, deflection);
        EXPECT_EQ(core.buttons, word) << deflection;
    }
}

TEST_F(GameInput, RapidFirePulsesOnlyInAGameAndNeverForStart) {
    app.ChangeSettings([](SavedataInfomation& settings) {
        auto& buttons = settings._ButtonConfig.Player1();
        // The touch control A follows the record of ButtonY, so one finger now sends A and C
        // together. The settings are changed before the game starts.
        buttons.ButtonY = {MorvaneButton::AC, 10};
        buttons.ButtonR1.RapidFireSpeed = 10;
        buttons.ButtonB.ButtonID = MorvaneButton::OFF;
    });
    player.StartGame(Mode::Original);
    EXPECT_FALSE(player.Sees("B"));
    player.HoldPad(0, "A");
    player.HoldPad(1, "R1");
    constexpr std::uint32_t Both = MORVANE_P1_BUTTONA | MORVANE_P1_BUTTONC;
    // No game is being played yet, so the bits are held in all 60 frames in spite of the speed of
    // 10.
    EXPECT_EQ(FramesWith(Both), 60);

    core.SetPlaying(true);
    app.Step();
    // The step before lets the app see that play has begun. Speed 10 gives about ten frames of 60,
    // and the margin of one allows for where the count starts within a pulse.
    EXPECT_NEAR(FramesWith(Both), 10, 1);
    EXPECT_EQ(FramesWith(MORVANE_P1_START), 60);
}

TEST_F(GameInput, ThePressThatClosesTheMenuDoesNotBrake) {
    player.SetUpController();
    player.StartGame(Mode::Original);
    player.OpenMenu();
    // The key that closes the menu stays down through all 60 frames counted below. It must be let
    // go and pressed anew before it reaches the core.
    player.Hold(Gamer::KeyOf(Gamer::B));
    player.WaitForGame();
    EXPECT_EQ(FramesWith(MORVANE_P1_BUTTONB), 0);

    player.Release(Gamer::KeyOf(Gamer::B));
    player.Hold(Gamer::KeyOf(Gamer::B));
    EXPECT_EQ(core.buttons, std::uint32_t{MORVANE_P1_BUTTONB});
}

TEST_F(GameInput, AnAutoRapidToggleFiresAtItsSpeedAndFollowsTheButtonRecord) {
    app.StartStage();
    constexpr int Id = MorvaneButton::AAuto;
    AutoRapidManager manager;
    // Only a button announced before Init can be toggled. BAuto is not, so switching it on below
    // has no effect.
    manager.SetInitParamSuppurtButton(Id, true);
    manager.Init();
    const auto shots = [&](PadButton button) {
        int count = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // Calc moves the pulse on by one frame, so it comes before each query. The count over
            // 60 frames is then the speed itself.
            manager.Calc();
            count += manager.IsPressTrigger(PadID::Pad1, Id, button);
        }
        return count;
    };

    manager.ChangeAutoRapid(PadID::Pad1, MorvaneButton::BAuto, true, 10, PadButton::B);
    EXPECT_FALSE(manager.IsEnable(PadID::Pad1, MorvaneButton::BAuto));
    manager.ChangeAutoRapid(PadID::Pad1, Id, true, 10, PadButton::Y);
    EXPECT_EQ(shots(PadButton::Y), 10);

    ButtonConfigSaveData before = ButtonConfigSaveData::Reset();
    before.Player1().ButtonY = {Id, 10};
    // The second record differs from the first in L2 alone. Comparing the two has to move the
    // toggle to the new speed, so L2 gives 20 shots instead of 10.
    ButtonConfigSaveData after = before;
    after.Player1().ButtonL2 = {Id, 20};
    SettingsApply::UpdateAutoRapidState(manager, before, after);
    EXPECT_EQ(shots(PadButton::L2), 20);

    manager.SetRapidCancel(false, true);
    EXPECT_EQ(shots(PadButton::L2), 0);
}

}  // namespace

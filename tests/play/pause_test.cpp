/*
 * Checks what stops the board and what lets it run again: the pause menu, a reset, the end of a
 * game and the loss of focus. Most tests compare the frames the board runs with the frames the app
 * runs, through FramesRunIn. The recording core lets a test end a game at a chosen moment and see
 * which calls were made.
 */
#include "play_fixture.h"

namespace {

using namespace QX_Application;
using test::Gamer;
using test::Mode;
using ::testing::Contains;
using ::testing::Not;
using Pausing = test::PlayFixture;

TEST_F(Pausing, TheMenuHaltsOriginalModeWhileAScoreModeRunsOnWithoutInput) {
    player.SetUpController();
    for (const auto& [mode, frames] : {std::pair{Mode::Overseas, 0U}, {Mode::HiScore, 30U}}) {
        player.StartGame(mode);
        player.Push(Gamer::Option);
        player.WaitToSee("OPTION menu");
        // C is held to show that the menu keeps input from the core even in the score mode, where
        // the board runs all 30 frames behind it.
        player.Hold(Gamer::KeyOf(Gamer::C));
        EXPECT_EQ(FramesRunIn(30), frames);
        EXPECT_EQ(core.buttons, 0U);

        player.CloseMenu();
        EXPECT_EQ(FramesRunIn(30), 30U);
    }
}

TEST_F(Pausing, WithTheLongPressOptionSeparateHoldsAddUpToASecond) {
    app.ChangeSettings([](SavedataInfomation& settings) { settings._UserConfig._LongPressMenuOpen = true; });
    player.StartGame(Mode::Original);
    const auto hold = [&] {
        player.HoldPad(0, "Pause");
        app.Wait(0.4F);
        player.FingerUp(0);
        player.Settle();
        return !player.IsPlaying();
    };
    // Three holds of 0.4 seconds give 0.4, 0.8 and 1.2, so the third passes the second and opens
    // the menu. The other round shows that the sum starts again from zero once it has done so.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(hold());
        EXPECT_FALSE(hold());
        ASSERT_TRUE(hold());
        EXPECT_FALSE(player.SeesNode("PadStick"));
        player.CloseMenu();
        EXPECT_TRUE(player.SeesNode("PadStick"));
    }
}

TEST_F(Pausing, BackAsAnOriginalGameEndsNeitherPausesNorLosesTheHeldStartTime) {
    app.ChangeSettings([](SavedataInfomation& settings) { settings._UserConfig._LongPressMenuOpen = true; });
    player.StartGame(Mode::Original);
    core.SetPlaying(true);
    app.Step(2);
    const auto hold = [&](float seconds) {
        player.HoldPad(0, "Pause");
        app.Wait(seconds);
        player.FingerUp(0);
        player.Settle();
    };
    // This hold and the later one make 1.1 seconds. Neither is enough alone, so the menu at the
    // end proves that the 0.6 outlived the end of the game and the press of Back.
    hold(0.6F);
    core.EndGame();
    // The board reports the end in this frame, and the flow meets it in the next, with the press.
    app.Step();
    player.Back();
    EXPECT_TRUE(player.IsPlaying());

    hold(0.5F);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Pausing, AResetWritesTheSettingsAndLeavesTheBoardsOtherDipsAlone) {
    player.StartGame(Mode::Original);
    core.noteCalls = true;
    for (const auto& [row, call] : {std::pair{ResetRow, "Reset"}, {ResetRankingRow, "ResetScoreRanking"}}) {
        core.calls.clear();
        // The filler marks each byte. A byte that still holds it afterwards was not written by the
        // reset.
        std::ranges::fill(core.board.softDip.Data, 0x77);
        player.OpenMenu();
        Confirm(row);
        player.WaitForGame();

        EXPECT_THAT(core.calls, Contains(call));
        EXPECT_THAT(core.calls, Not(Contains("Start")));
        EXPECT_EQ(core.board.softDip.Data[MORVANE_SOFTDIP_DIFFICULTY], 3);
        // Nine of the 128 bytes belong to the settings. The other 119 must keep the filler.
        EXPECT_EQ(std::ranges::count(core.board.softDip.Data, 0x77), 128 - 9);
    }
}

TEST_F(Pausing, AScoreGameThatEndsBehindTheMenuIsDealtWithWhenTheMenuCloses) {
    player.StartGame(Mode::HiScore);
    player.OpenMenu();
    core.EndGame(900);
    app.Step(2);
    // A score mode otherwise runs on behind the menu, but this game is over, so the board stands
    // still and the score waits for the menu to close.
    EXPECT_EQ(FramesRunIn(30), 0U);
    EXPECT_FALSE(player.SeesPartOf("900"));

    player.Back();
    EXPECT_TRUE(app.WaitUntil([&] { return player.SeesPartOf("Your score：900"); }));
}

TEST_F(Pausing, LosingTheFocusHoldsTheGameUntilHalfASecondAfterItsReturn) {
    player.StartGame(Mode::Tarvosk);
    app.SetPaused(true);
    EXPECT_TRUE(player.Screen().IsPause());
    EXPECT_EQ(FramesRunIn(120), 0U);

    // A second loss within the hold must not take the hold for the player's own pause.
    app.SetPaused(false);
    app.Step(10);
    app.SetPaused(true);
    app.SetPaused(false);

    // These frames end the hold at exactly 0.
    const std::uint32_t frames = core.board.frames;
    // 0.0625 has an exact binary form, so eight steps make exactly half a second without rounding.
    // The frame in which the hold reaches 0 still does not run the board.
    app.Step(8, 0.0625F);
    EXPECT_EQ(core.board.frames, frames);
    EXPECT_EQ(FramesRunIn(5), 5U);
}

TEST_F(Pausing, AGameHaltedByTheMenuStaysHaltedAfterALossOfFocus) {
    player.StartGame(Mode::Original);
    player.OpenMenu();
    app.SetPaused(true);
    app.SetPaused(false);
    // 60 frames outlast the hold after a return of focus, so only the menu can be keeping the
    // board still.
    EXPECT_EQ(FramesRunIn(60), 0U);
    player.CloseMenu();
}

}  // namespace

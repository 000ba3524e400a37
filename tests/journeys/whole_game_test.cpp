/*
 * Plays a game to its end in four modes, by touch and by controller. The settings are shortened
 * and the controller set up before the game starts; then one button is held until the game is
 * over. The score and the screen that follows are checked last.
 */
#include <gtest/gtest.h>

#include "emulator/morvane_emulator.h"
#include "support/players/gamer.h"

namespace {

using namespace QX_Application;
using test::Gamer;
using test::Mode;

enum class Hands { Touch, Controller };

/// A game on the core that ships, from the first press to the end.
class WholeGame : public ::testing::TestWithParam<std::tuple<Mode, Hands>> {
protected:
    void Press(const char* control, Gamer::Button button) { byTouch ? player.TapPad(control) : player.Push(button); }

    // The two parameters have different types, so each can be fetched from the tuple by its type.
    const Mode mode = std::get<Mode>(GetParam());
    const bool byTouch = std::get<Hands>(GetParam()) == Hands::Touch;
    test::App app{{.start = false}};
    Gamer player{app};
};

TEST_P(WholeGame, RunsFromStartToGameOver) {
    // The short time and the lack of continues bring the end of the game within the wait below.
    // Both configurations are changed, whatever the mode.
    app.ChangeSettings([](SavedataInfomation& settings) {
        for (GameConfigSaveData* game : {&settings._GameConfigOriginal, &settings._GameConfigOverSea}) {
            game->_PlayTimeMin = 0;
            game->_PlayTimeSec = 0x10;
            game->_Continue = 0;
        }
    });
    if (!byTouch) player.SetUpController();
    player.StartGame(mode);

    const bool original = EmuraterDefine::IsOriginalMode(static_cast<int>(mode));
    if (original) Press("L1", Gamer::Credit);
    Press("R1", Gamer::Start);
    EXPECT_TRUE(player.Screen().IsPlayerPlay(0));
    // Nothing in the test lets go of A, so it stays down while the game runs.
    byTouch ? player.HoldPad(0, "A") : player.Hold(Gamer::KeyOf(Gamer::A));

    const GameScreen& screen = player.Screen();
    ASSERT_TRUE(app.WaitUntil([&] { return screen.IsGameOver() != GameScreen::GameOverState::None; }, 900));
    MORVANE_STATUS status{};
    MorvaneEmurater::MORVANE_GetStatus(status);
    EXPECT_GT(status.score[0], 0U);

    app.Wait(2.5F);
    // A high score puts a screen of its own in between, which Back leaves. After that an original
    // mode goes on to a game, the others to a menu text.
    if (screen.IsHiScore()) player.Back();
    original ? player.WaitForGame() : player.WaitToSee(TLocalizeText::MenuItem9);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WholeGame,
                         ::testing::Combine(::testing::Values(Mode::Original, Mode::Overseas, Mode::HiScore,
                                                              Mode::Tarvosk),
                                            ::testing::Values(Hands::Touch, Hands::Controller)));

}  // namespace

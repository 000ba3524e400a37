/*
 * Plays one timed game on the real core, once by touch and once by controller, from the start of
 * the race to a score kept for later. The test holds the throttle, lets the clock run out in long
 * frames, then takes the record from the core and expects the same number in the offer and in the
 * settings. The upload is made to fail before the game starts, so the answers lead to the question
 * about keeping the score.
 */
#include <gtest/gtest.h>

#include "emulator/morvane_emulator.h"
#include "support/players/gamer.h"

namespace {

using namespace QX_Application;
using test::Gamer;
using test::Mode;
using Text = TLocalizeText;
using Call = test::ScriptedServices::Call;

enum class Hands { Touch, Controller };

/// TARVOSK MODE on the core that ships, whose race would go on for longer than the five minutes.
class ScoreAttack : public ::testing::TestWithParam<Hands> {
protected:
    void Throttle(bool on) {
        // The finger number 0 has to be the same in both calls, or the pad button would stay held.
        if (byTouch) {
            on ? player.HoldPad(0, "A") : player.FingerUp(0);
        } else {
            on ? player.Hold(Gamer::KeyOf(Gamer::A)) : player.Release(Gamer::KeyOf(Gamer::A));
        }
    }

    const bool byTouch = GetParam() == Hands::Touch;
    test::App app{{.start = false}};
    Gamer player{app};
};

TEST_P(ScoreAttack, TheFiveMinutesCutTheRaceShortAndAFailedUploadIsKeptForLater) {
    app.Host().services.Fail(Call::ReportScore);
    if (!byTouch) player.SetUpController();
    player.StartGame(Mode::Tarvosk);
    const GameScreen& screen = player.Screen();

    byTouch ? player.TapPad("R1") : player.Push(Gamer::Start);
    Throttle(true);
    app.Wait(2);
    EXPECT_EQ(screen.GetTarvoskTimer(), 300) << "the clock waits for the start of the race";

    // A slow machine's long frames: the five minutes are over after fifty seconds of riding, well within its own clock.
    for (int frame = 0; frame < 4000 && screen.IsGameOver() == GameScreen::GameOverState::None; ++frame) {
        // Each step takes 0.1 s off the clock, so 300 s last 3000 frames, which at 60 a second are
        // the fifty seconds above. The limit of 4000 ends the loop if the game does not.
        app.Step(1, 0.1F);
    }
    // The loop also stops at its limit, so this tells a finished game from one that ran on.
    ASSERT_NE(screen.IsGameOver(), GameScreen::GameOverState::None);
    Throttle(false);
    EXPECT_EQ(screen.GetTarvoskTimer(), 0);
    // The player is still in play, so it was the clock that ended the game.
    EXPECT_TRUE(screen.IsPlayerPlay(0));
    // The core keeps its score as decimal digits in hexadecimal places; 0x1234 would become 1234.
    const auto record = EmuraterProcesser::ConvertBCDToDecimalFormat(MorvaneEmurater::MORVANE_GetHiScore());
    EXPECT_EQ(screen.GetGameScore(), record);

    const std::string offer = "Your score：" + std::to_string(record);
    ASSERT_TRUE(app.WaitUntil([&] { return player.SeesPartOf(offer); }));
    // The dialog ignores input for a moment after it appears, so a tap made at once would be lost.
    app.Wait(2);
    player.Tap(Text::CommonYes);
    player.Tap(Text::CommonClose);
    player.WaitToSee(Text::DialogMesHiScoreUploadReserveScore);
    player.Tap(Text::CommonYes);
    player.WaitToSee(Text::MenuItem9);

    player.StartGame(Mode::Tarvosk);
    EXPECT_EQ(app.Settings()._RankingScoreConfig.IsHaveReserveScore(RankingBoard::RankingTypeTarvosk), 1);
    EXPECT_EQ(app.Settings()._RankingScoreConfig.GetReserveScore(RankingBoard::RankingTypeTarvosk), record);
}

INSTANTIATE_TEST_SUITE_P(ByEitherHand, ScoreAttack, ::testing::Values(Hands::Touch, Hands::Controller));

}  // namespace

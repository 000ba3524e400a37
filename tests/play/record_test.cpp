/*
 * Ends scripted games with chosen scores and follows what comes after: whether an upload is
 * offered, where the player's answer leads and which score the settings keep. IsOffered plays a
 * game to its end and looks for the offer. The scripted services hold the online scores and can be
 * told to fail or sign out, so a test sets them up first and reads them or the settings
 * afterwards. The last two tests read the score board shown beside the game, with its rows and its
 * timer.
 */
#include "play_fixture.h"
#include "ranking/board/score_board.h"
#include "support/senses/sight.h"

namespace {

using namespace QX_Application;
using test::Mode;
using Call = test::ScriptedServices::Call;

constexpr std::uint32_t OriginalBoard = RankingBoard::RankingTypeOriginal;
constexpr std::uint32_t HiScoreBoard = RankingBoard::RankingTypeHiScore;

class Records : public test::PlayFixture {
protected:
    /// Plays a game to its end; whether its score is then offered for upload.
    bool IsOffered(std::uint32_t record) {
        core.SetPlaying(true);
        app.Step(2);
        core.EndGame(record);
        // The text is looked for once, after this wait, so false means that no offer is on the
        // screen by then.
        app.Wait(2.5F);
        return player.SeesPartOf("publish your score");
    }

    test::ScriptedServices& services = app.Host().services;
};

TEST_F(Records, OnlyAScoreThatBeatsTheOnlineAndTheKeptOneIsOffered) {
    services.AddOwnScore(OriginalBoard, 5000);
    player.StartGame(Mode::Original);
    // With 5000 online, a score of exactly 5000 is not enough.
    for (const std::uint32_t record : {0, 4000, 5000}) {
        EXPECT_FALSE(IsOffered(record)) << record;
        EXPECT_TRUE(player.IsPlaying());
    }

    // The kept score is now the higher bar: 7000 only equals it and is refused, while 7001 further
    // down passes.
    app.Settings()._RankingScoreConfig.SetHaveReserveScore(OriginalBoard, 1);
    app.Settings()._RankingScoreConfig.SetReserveSocre(OriginalBoard, 7000);
    EXPECT_FALSE(IsOffered(7000));

    // 8000 beats both scores, so the refusal can come only from the switch.
    app.Settings()._UserConfig._OnlineRankingRegistration = false;
    EXPECT_FALSE(IsOffered(8000));
    app.Settings()._UserConfig._OnlineRankingRegistration = true;
    EXPECT_TRUE(IsOffered(7001));
    // The dialog names the online 5000, although 7000 was the score to beat.
    EXPECT_TRUE(player.SeesPartOf("Online Scores : 5000\nYour score：7001"));
}

TEST_F(Records, AnUploadedScoreIsTheNewOneToBeatAndOriginalModeGoesOn) {
    player.StartGame(Mode::Overseas);
    // The game is ended directly, because IsOffered would wait past the moment at which the dialog
    // still ignores input.
    core.EndGame(4200);
    app.Wait(1);
    EXPECT_TRUE(player.SeesPartOf("Could not acquire score."));
    player.Back();
    EXPECT_EQ(FramesRunIn(60), 0U) << "the dialog ignores input at first";

    player.Tap(Text::CommonYes);
    player.WaitForGame();
    // A game in Overseas mode is entered on the Original board.
    EXPECT_EQ(services.OwnEntry(OriginalBoard).value().value, 4200);
    EXPECT_TRUE(player.SeesNode("PadStick"));
    EXPECT_FALSE(IsOffered(4200));

    ASSERT_TRUE(IsOffered(4300));
    player.Back();
    player.WaitForGame();
    // Going back from the second offer sends nothing, so the count stays at the one upload of
    // 4200.
    EXPECT_EQ(services.Count(Call::ReportScore), 1);
}

TEST_F(Records, AFailedUploadIsKeptForLaterAndAScoreModeEndsInAMenuWithNoWayBack) {
    player.StartGame(Mode::HiScore);
    services.Fail(Call::ReportScore);
    ASSERT_TRUE(IsOffered(4200));
    player.Tap(Text::CommonYes);
    player.Tap(Text::CommonClose);
    player.WaitToSee(Text::DialogMesHiScoreUploadReserveScore);
    // Yes here keeps the score for a later upload, which the flag and the value at the end of the
    // test confirm.
    player.Tap(Text::CommonYes);

    player.WaitToSee(RestartRow);
    player.Back();
    // No frame runs after Back, so the ended game has not been resumed behind the menu.
    EXPECT_EQ(FramesRunIn(60), 0U);
    Confirm(RestartRow);
    player.WaitForGame();

    player.StartGame(Mode::HiScore);
    EXPECT_EQ(app.Settings()._RankingScoreConfig.IsHaveReserveScore(HiScoreBoard), 1);
    EXPECT_EQ(app.Settings()._RankingScoreConfig.GetReserveScore(HiScoreBoard), 4200);
}

TEST_F(Records, ASignedOutPlayerStartsAndIsNotLeftWaitingForAnUpload) {
    app.StartAt(FlowID::Emurater, [&](PlayerInfomation&) { services.SignOut(); });
    player.WaitForGame();
    ASSERT_TRUE(IsOffered(4200));
    player.Tap(Text::CommonYes);
    player.WaitToSee(Text::DialogMesHiScoreUploadReserveScore);
    player.Tap(Text::CommonNo);
    player.WaitForGame();
    // The player answered No to keeping the score, so the flag stays clear.
    EXPECT_EQ(app.Settings()._RankingScoreConfig.IsHaveReserveScore(OriginalBoard), 0);
}

TEST_F(Records, TheBoardListsFourteenRowsFromThePlayersOwn) {
    // Rivals stand at 90000, 89000 and so on. Ten of them, down to 81000, beat 80500, which gives
    // rank 11. Fourteen rows from there end at rank 24, thirteen rivals further on, with 68000.
    services.AddRivals(HiScoreBoard, 40, 90'000, 1000);
    services.AddOwnScore(HiScoreBoard, 80'500);
    player.StartGame(Mode::HiScore);

    EXPECT_EQ(test::FindNodes("ScoreRow").size(), 14U);
    EXPECT_THAT(test::VisibleTexts(), ::testing::IsSupersetOf({"HI SCORE MODE", "11", "80500", "24", "68000"}));
    EXPECT_FALSE(player.Sees("81000"));
    EXPECT_FALSE(player.SeesNode("Timer"));
    EXPECT_EQ(app.Information().Status().GetRakingInfo(HiScoreBoard), (PlayerStatus::RankingInfo{11, 80'500}));
}

TEST_F(Records, TheBoardsTimerCountsDownAndEndsTheGame) {
    // Hundredths are cut off, not rounded: .987 shows as 98.
    EXPECT_EQ(ScoreBoardAndRankigListRoot::FormatTimer(299.987F), "04:59:98");
    player.StartGame(Mode::Tarvosk);
    EXPECT_TRUE(player.Sees("05:00:00"));

    core.timerGate = true;
    core.isRecord = true;
    // The score is held as decimal digits in hexadecimal places, so 0x777 shows as 777.
    core.hiScore = 0x777;
    // A step of 1/16 s is exact in a float, so no error adds up: 1000 steps are 62.5 s, and 300 -
    // 62.5 leaves 237.5 s, or 03:57:50.
    app.Step(1000, 0.0625F);
    EXPECT_TRUE(player.Sees("03:57:50"));
    // 3800 steps use up the remaining 237.5 s exactly. The ten extra ones show that the timer
    // stops at zero and give the offer time to appear.
    app.Step(3800 + 10, 0.0625F);
    EXPECT_TRUE(player.Sees("00:00:00"));
    EXPECT_TRUE(player.SeesPartOf("Your score：777"));
}

}  // namespace

/*
 * Exercises the pause menu's actions: resets, the online ranking, and the ways out once a game is
 * over. The recording core notes the calls it receives and can end a game on demand, while the
 * scripted services supply rivals, count requests or stay silent. Most tests drive the real menu
 * through the player and then look at the core, the services or the stored settings. A random walk
 * and a test of the fade guard against input at awkward moments.
 */
#include <random>

#include "gui/overlay/fade.h"
#include "pause_journey.h"
#include "support/host/recording_core.h"

namespace QX_Application {
namespace {

using test::Mode;
using Call = test::ScriptedServices::Call;

class OptionMenu : public test::PauseJourney {
protected:
    OptionMenu() { core.InstallIn(app.Host()); }
    // Stops the application before the core goes, since app lives in the base class and would
    // otherwise outlast it.
    ~OptionMenu() override { app.Stop(); }

    // Writes both the flag and the score, as the settings hold them apart; together they describe
    // a score still waiting to be reported.
    void KeepScoreForLater(std::int64_t score) {
        app.ChangeSettings([&](SavedataInfomation& settings) {
            settings._RankingScoreConfig.SetHaveReserveScore(RankingBoard::RankingTypeHiScore, 1);
            settings._RankingScoreConfig.SetReserveSocre(RankingBoard::RankingTypeHiScore, score);
        });
    }

    void LoseAScoreGame() {
        player.StartGame(Mode::HiScore);
        // The game first counts as being played and is given time to settle, so that EndGame()
        // ends a running game.
        core.SetPlaying(true);
        player.Settle();
        core.EndGame();
        player.WaitToSee("Restart the game");
    }

    test::RecordingCore core;
    // A reference into the host of the base's app, which is constructed before this member is
    // bound.
    test::ScriptedServices& services = app.Host().services;
};
INSTANTIATE_FOR_BOTH_HANDS(OptionMenu);

TEST_P(OptionMenu, EachResetHappensOnlyOnYes) {
    struct Case {
        int item;
        int question;
        bool clearsScores;
    };
    player.StartGame(Mode::Original);
    // Switched on after the game has started, so that calls made during the start are not noted.
    core.noteCalls = true;
    for (const Case& c : {Case{ID::OptionMenuGameReset, Text::DialogMesGameReset, false},
                          Case{ID::OptionMenuScoreRankingReset, Text::DialogMesScoreRankingReset, true}}) {
        const auto resets = [&](const char* part) {
            return std::ranges::count_if(core.calls,
                                         [&](const std::string& call) { return call.find(part) != call.npos; });
        };
        // Drops the calls of the previous case; otherwise its resets would spoil the check that
        // refusing causes none.
        core.calls.clear();
        player.OpenMenu();
        player.Choose({c.item});
        player.Answer(c.question, false);
        EXPECT_EQ(resets("Reset"), 0);
        player.Choose({c.item});
        player.Answer(c.question, true);
        player.WaitForGame();
        EXPECT_GT(resets("Reset"), 0);
        // Both items reset the game, but only the ranking reset may touch the rankings as well.
        EXPECT_EQ(resets("Ranking") > 0, c.clearsScores);
    }
}

TEST_P(OptionMenu, AKeptScoreGoesUpBeforeTheRankingsAreShown) {
    // The best rival has 5000 and the scores are 1000 apart, so 5000 and 4000 stand above 3500 and
    // the kept score must come third.
    services.AddRivals(RankingBoard::RankingTypeHiScore, 5, 5000, 1000);
    KeepScoreForLater(3500);
    player.StartGame(Mode::HiScore);
    player.OpenMenu();
    player.Choose({ID::OptionMenuOnlineRanking});
    player.WaitToSee("3500");
    EXPECT_EQ(Stored()._RankingScoreConfig.IsHaveReserveScore(RankingBoard::RankingTypeHiScore), 0);
    EXPECT_EQ(Stored()._RankingScoreConfig.GetCheckedRank(RankingBoard::RankingTypeHiScore), 3U);

    player.Return();
    player.Choose({ID::OptionMenuOnlineRanking});
    player.WaitToSee("3500");
    // Counted over both visits to the ranking: the second must show the score without reporting it
    // again.
    EXPECT_EQ(services.Count(Call::ReportScore), 1);
    player.Close();
    player.WaitForGame();
}

TEST_P(OptionMenu, WithoutTheNetworkTheScoreIsKeptAndTheViewIsEmpty) {
    KeepScoreForLater(3500);
    player.StartGame(Mode::HiScore);
    // Taken once the game runs, so that requests made by the start do not count towards the single
    // one expected below.
    const int requests = services.Count(Call::LoadScores);
    services.Silence(Call::ReportScore);
    services.Silence(Call::LoadScores);
    player.OpenMenu();
    player.Choose({ID::OptionMenuOnlineRanking});
    // Reporting the score and loading the list both go unanswered, which gives two messages to
    // close, one after the other.
    for (int failure = 0; failure < 2; ++failure) {
        ASSERT_TRUE(app.WaitUntil([&] { return player.Sees(Text::CommonClose); }, 30));
        player.Settle();
        player.Tap(Text::CommonClose);
    }
    player.WaitToSee(Text::RankingTopRanking);
    EXPECT_EQ(services.Count(Call::LoadScores), requests + 1) << "no request for the nearby list";
    // A report without an answer must not use up the kept score, or it would be lost.
    EXPECT_EQ(Stored()._RankingScoreConfig.GetReserveScore(RankingBoard::RankingTypeHiScore), 3500);
}

TEST_P(OptionMenu, AfterGameOverNoPageLeadsBackIntoTheGame) {
    LoseAScoreGame();
    // None stands for the menu itself, where no page is opened before the ways out are tried.
    for (const int page : {ID::None, ID::SettingMenuButton, ID::OptionMenuOnlineRanking}) {
        if (page != ID::None) player.Choose({page});
        player.Settle();
        EXPECT_FALSE(player.SeesNode("ButtonCross"));
        // Tries the option button and going back from the page and again from the menu. More
        // presses than needed are harmless, as the menu must stay in any case.
        player.Push(test::Gamer::Option);
        player.Back();
        player.Back();
        player.Push(test::Gamer::Option);
        EXPECT_TRUE(player.Sees("Restart the game"));
        EXPECT_FALSE(player.SeesNode("ButtonReturn"));
    }
    player.Choose({ID::OptionMenuGameRestart});
    player.Answer(Text::DialogMesGameRestart, true);
    player.WaitForGame();
}

TEST_P(OptionMenu, AfterGameOverTheTitleIsTheOtherWayOut) {
    LoseAScoreGame();
    // Refusing comes first and has to leave the menu usable, because the same row is chosen again
    // for the accepted round.
    for (const bool yes : {false, true}) {
        player.Choose({ID::OptionMenuToTitle});
        player.Answer(Text::DialogMesTitleReutrn, yes);
    }
    app.WaitForFlow(FlowID::Title);
}

TEST_P(OptionMenu, AfterGameOverRandomPressesNeverEndTheMenu) {
    LoseAScoreGame();
    // A fixed seed repeats the walk, so the action number in a failure message can be reached
    // again.
    std::mt19937 random(7);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    for (int action = 0; action < 1500; ++action) {
        // Refusing both ways out keeps the walk going.
        while (player.Sees(Text::DialogMesGameRestart) || player.Sees(Text::DialogMesTitleReutrn)) player.Back();
        if (GetParam() == test::Hands::Touch) {
            player.FingerDown(1, engine::Vec2(pick(1280), pick(720)));
            player.FingerUp(1);
        } else {
            const engine::KeyCode key = test::Gamer::KeyOf(static_cast<test::Gamer::Button>(pick(7)));
            // Pushes axis 3 or 4 to -1, 0 or 1; a 0 lets the axis go again.
            player.SetAxis(1, 3 + pick(2), static_cast<float>(pick(3) - 1));
            player.Hold(key);
            player.Release(key);
        }
        // Steps 0 to 7 frames. With 0 the next action follows at once, before the menu has had a
        // frame to react.
        app.Step(pick(8));
        ASSERT_TRUE(player.SeesNode("MenuFrame")) << "after action " << action;
    }
}

TEST(OptionMenuFade, TheCloseButtonCannotCutAResetShort) {
    test::App app({.start = false});
    test::MenuGamer player(app);
    player.StartGame(Mode::Original);
    player.OpenMenu();
    // The position is noted while the button is in view, so that the spot can be tapped later
    // whatever is shown there.
    const engine::Vec2 cross = player.LocateNode("ButtonCross");
    player.Choose({PauseMenuID::OptionMenuGameReset});
    // Presses YES directly, to keep control of the moment between the answer and the end of the
    // fade.
    player.FingerDown(1, player.Locate("YES"));
    player.FingerUp(1);
    // Waits for the fade-in to count as unfinished, which means the reset is under way when the
    // tap lands.
    ASSERT_TRUE(app.WaitUntil([] { return !Fade::Instance().GetEndFadeIn(); }));
    player.TapAt(cross);
    EXPECT_TRUE(app.WaitUntil([] { return Fade::Instance().GetEndFadeIn(); })) << "the screen stays black";
}

}  // namespace
}  // namespace QX_Application

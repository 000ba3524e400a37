/*
 * Tests what the title does with online services: trophies prefetched for each ranking board, a
 * score kept until it can be sent, signing in and out, and the news badge. The scripted services
 * can fail, delay or never answer a kind of call. A test usually sets them and the ranks before
 * the player arrives, since arriving starts the prefetch, and then checks badges, dialogs and
 * settings.
 */
#include "frontend/title_fixture.h"
#include "gui/overlay/gui_waiting_manager.h"
#include "scenes/theme.h"

namespace {

using namespace QX_Application;
namespace theme = scenes::theme;
using test::Mode;
using Trophy = test::TitleVisitor::Trophy;

constexpr std::uint32_t Original = RankingBoard::RankingTypeOriginal;
constexpr std::uint32_t HiScore = RankingBoard::RankingTypeHiScore;
constexpr std::uint32_t Tarvosk = RankingBoard::RankingTypeTarvosk;

class TitleOnline : public test::TitleFixture {
protected:
    static constexpr std::int64_t KeptScore = 900'000;

    void ArriveWithKeptScore() {
        player.HoldRank(HiScore, 4);
        // The mark and the score are stored separately, and IsScoreKept reads only the mark. Both
        // must be in the settings before the player arrives.
        app.ChangeSettings([](SavedataInfomation& settings) {
            settings._RankingScoreConfig.SetHaveReserveScore(HiScore, 1);
            settings._RankingScoreConfig.SetReserveSocre(HiScore, KeptScore);
        });
        player.Arrive();
    }
    bool IsScoreKept() { return app.Settings()._RankingScoreConfig.IsHaveReserveScore(HiScore) != 0; }
    bool SeesRankings() { return player.Sees(Text::RankingTopRanking); }
    static bool IsWaiting() { return GuiWaitingManager::FadeOverlayInstance().IsOpen(); }
};

TEST(TitleTrophy, HasTheColourOfTheRank) {
    // The ranks sit on both sides of each limit: gold up to 10, silver up to 50, copper up to 100,
    // iron beyond. A rank's place in its row is the number of its board.
    const std::vector<std::vector<std::pair<int, engine::Color>>> visits{
        {{1, theme::Gold}, {10, theme::Gold}, {11, theme::Silver}},
        {{50, theme::Silver}, {51, theme::Copper}, {100, theme::Copper}},
        {{101, theme::Iron}},
    };
    // The order matters: entry n is the mode whose badge shows board n.
    constexpr std::array modes{Mode::Overseas, Mode::HiScore, Mode::Tarvosk};
    for (const auto& ranks : visits) {
        // A fresh application for each row keeps ranks of an earlier one from marking or colouring
        // the badges.
        test::App app({.start = false});
        test::TitleVisitor player(app);
        for (std::uint32_t board = 0; board < ranks.size(); ++board) player.HoldRank(board, ranks[board].first);
        player.Arrive();
        for (std::uint32_t board = 0; board < ranks.size(); ++board) {
            EXPECT_EQ(player.TrophyOf(modes.at(board)).value().color, ranks[board].second) << ranks[board].first;
        }
    }
}

TEST_F(TitleOnline, AChangedRankIsMarkedUntilItsBoardHasBeenOpened) {
    player.HoldRank(Original, 2);
    player.HoldRank(Tarvosk, 10);
    services.AddRivals(HiScore, 3, 5000, 100);
    player.Arrive();
    // The board has rivals but no entry of the player, which gives iron without a mark.
    EXPECT_EQ(player.TrophyOf(Mode::HiScore), (Trophy{theme::Iron, false}));
    player.TapRankingBadge(Mode::Tarvosk);
    EXPECT_TRUE(player.Sees(test::ScriptedServices::PlayerName));
    player.TapNode("ButtonCross");
    EXPECT_TRUE(player.IsAtRest());

    player.Arrive();
    // Only the other board was opened, so this mark outlasts a second arrival.
    EXPECT_EQ(player.TrophyOf(Mode::Original), (Trophy{theme::Gold, true}));
    EXPECT_EQ(player.TrophyOf(Mode::Tarvosk), (Trophy{theme::Gold, false}));

    // The newcomer pushes the player from rank 10 to 11, which changes gold to silver and sets the
    // mark again.
    services.AddScore(Tarvosk, "Newcomer", 999'999);
    player.Arrive();
    EXPECT_EQ(player.TrophyOf(Mode::Tarvosk), (Trophy{theme::Silver, true}));
}

TEST_F(TitleOnline, AnErrorEndsThePrefetchAndKeepsTheTrophiesSoFar) {
    for (const std::uint32_t board : {Original, HiScore, Tarvosk}) player.HoldRank(board, 1);
    // The delay leaves a gap between the first board's answer and the second's, in which the calls
    // can be made to fail.
    services.Delay(Call::LoadScores, 2);
    player.Arrive();
    ASSERT_TRUE(app.WaitUntil([&] { return player.TrophyOf(Mode::Original).has_value(); }));
    services.Fail(Call::LoadScores);
    player.WaitToSee(Text::ErrMsgFailedGetRankingList);
    // Counted while the error is on screen. The same number five seconds after closing it shows
    // that the prefetch neither goes on nor tries again.
    const int requests = services.Count(Call::LoadScores);
    player.Tap(Text::CommonClose);
    app.Wait(5);

    EXPECT_EQ(services.Count(Call::LoadScores), requests);
    // The board whose request failed shows iron; the one behind it in the row was not reached and
    // has no trophy.
    EXPECT_EQ(player.TrophyOf(Mode::HiScore), (Trophy{theme::Iron, false}));
    EXPECT_EQ(player.TrophyOf(Mode::Tarvosk), std::nullopt);
    player.TapRankingBadge(Mode::Tarvosk);
    EXPECT_FALSE(SeesRankings());
}

TEST_F(TitleOnline, AGameWaitsForThePrefetchUntilItFails) {
    services.Silence(Call::LoadScores);
    player.Arrive();
    player.Tap(Text::TitleGameModeHiScore);
    app.Wait(5);
    EXPECT_TRUE(IsWaiting());
    // Makes 21 seconds in all, just past the 20 after which an unanswered request counts as
    // failed.
    app.Wait(16);
    EXPECT_FALSE(IsWaiting());
    player.Tap(Text::CommonClose);
    // Closing the error does not start the game that was waiting; the player is still in the guide
    // and leaves it from there.
    EXPECT_EQ(app.Flow(), FlowID::Title);
    services.Recover();
    player.LeaveGuide();
}

TEST_F(TitleOnline, ASaveWaitsForOneMoreAnswerAndNotForAnErrorBehindTheFade) {
    for (const float delay : {5.0F, 60.0F}) {
        services.Delay(Call::LoadScores, delay);
        player.Arrive({{Mode::Original, 0}});
        player.TapSaveBadge(Mode::Original);
        player.TapNode("SaveSlot", 0);
        EXPECT_TRUE(IsWaiting());
        // With 5 seconds per answer the game must start within 6, which is enough for one answer
        // but not for all three boards. With 60 the request runs out at 20, and the game starts
        // without an error to close.
        app.WaitForFlow(FlowID::Emurater, std::min(delay, 20.0F) + 1);
        EXPECT_FALSE(IsWaiting());
    }
}

TEST_F(TitleOnline, AKeptScoreIsKeptUntilItHasBeenSent) {
    ArriveWithKeptScore();
    services.Fail(Call::ReportScore);
    player.TapRankingBadge(Mode::HiScore);
    player.Tap(Text::CommonClose);
    player.Settle();
    // A failed report does not stop the board from opening.
    EXPECT_TRUE(SeesRankings());
    EXPECT_TRUE(IsScoreKept());
    player.TapNode("ButtonCross");

    services.Recover();
    player.TapRankingBadge(Mode::HiScore);
    EXPECT_TRUE(SeesRankings());
    // The kept 900'000 lifts the player from rank 4 to the top, so the second opening has sent it.
    EXPECT_EQ(services.OwnEntry(HiScore).value().rank, 1);
    player.Arrive();
    EXPECT_FALSE(IsScoreKept());
}

TEST_F(TitleOnline, SigningOutWhileAKeptScoreIsOnItsWayReturnsToRest) {
    ArriveWithKeptScore();
    services.Silence(Call::ReportScore);
    player.TapRankingBadge(Mode::HiScore);
    player.Tap(Text::TitleLogout);
    EXPECT_TRUE(player.IsAtRest());
    // No answer has confirmed the score, so it has to stay for a later attempt.
    EXPECT_TRUE(IsScoreKept());
}

TEST_F(TitleOnline, AViewOpenWhileSigningOutStillScrollsItsRows) {
    player.SetUpController();
    // Twelve rivals above the player make the list longer than the view, so row 11 appears only
    // after scrolling.
    player.HoldRank(Tarvosk, 13);
    player.Arrive();
    player.TapRankingBadge(Mode::Tarvosk);
    player.Tap(Text::TitleLogout);
    EXPECT_TRUE(player.Sees("Rival 1"));
    player.Push(PadAxis::Down);
    EXPECT_FALSE(player.Sees("Rival 1"));
    EXPECT_TRUE(player.Sees("Rival 11"));

    player.TapNode("ButtonCross");
    EXPECT_TRUE(player.IsAtRest());
    EXPECT_TRUE(player.Sees(Text::TitleLogin));
    EXPECT_EQ(player.TrophyOf(Mode::Tarvosk), std::nullopt);
}

TEST_F(TitleOnline, SigningOutClearsTheBadgesAndSigningInLeavesThemSo) {
    player.HoldRank(Original, 1);
    player.Arrive();
    player.Tap(Text::TitleLogout);
    EXPECT_EQ(player.TrophyOf(Mode::Original), std::nullopt);
    player.TapRankingBadge(Mode::Original);
    EXPECT_FALSE(SeesRankings());

    // The first attempt ends in an error dialog, and the button must still work for a second one.
    services.Fail(Call::SignIn);
    player.Tap(Text::TitleLogin);
    player.Tap(Text::CommonClose);
    services.Recover();
    player.Tap(Text::TitleLogin);
    EXPECT_TRUE(player.Sees(Text::TitleLogout));
    // Signing in does not fetch the ranks by itself.
    EXPECT_EQ(player.TrophyOf(Mode::Original), std::nullopt);
}

TEST_F(TitleOnline, TheNewsBadgeComesWithAChangeAndGoesOnceThePageWasRead) {
    player.Arrive();
    EXPECT_TRUE(player.SeesNewsBadge());
    player.TapNode("NewsButton");
    player.TapNode("ButtonClose");
    EXPECT_FALSE(player.SeesNewsBadge());
    EXPECT_TRUE(player.IsAtRest());

    // Reading the page after a failed check must not lose the stored tag.
    app.Host().http.Fail();
    player.Arrive();
    player.TapNode("NewsButton");
    player.TapNode("ButtonClose");
    app.Host().http.SetTag("\"first\"");
    player.Arrive();
    EXPECT_FALSE(player.SeesNewsBadge());

    app.Host().http.SetTag("\"second\"");
    // A page that could not be loaded does not count as read, so the badge for the new tag stays.
    app.Host().web.loadError = "No route";
    player.Arrive();
    player.TapNode("NewsButton");
    player.WaitToSee(Text::ErrMsgWebView);
    player.Tap(Text::CommonClose);
    EXPECT_TRUE(player.SeesNewsBadge());
    EXPECT_TRUE(player.IsAtRest());
}

TEST_F(TitleOnline, AnErrorRaisedBehindTheNewsIsShownAfterIt) {
    services.Silence(Call::LoadScores);
    player.Arrive();
    player.TapNode("NewsButton");
    // The request runs out after 20 seconds while the news is still open, so its error has to wait
    // for the page to close.
    app.Wait(21);
    EXPECT_FALSE(player.Sees(Text::ErrMsgFailedGetRankingList));
    player.TapNode("ButtonClose");
    player.WaitToSee(Text::ErrMsgFailedGetRankingList);
    player.Tap(Text::CommonClose);
    EXPECT_TRUE(player.IsAtRest());

    services.Fail(Call::SignOut);
    player.Tap(Text::TitleLogout);
    player.WaitToSee(Text::ErrMsgNonSignOut);
}

}  // namespace

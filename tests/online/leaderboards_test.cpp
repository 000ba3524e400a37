/*
 * Checks score uploads and the top and near lists against scripted services. Upload, AskTop and
 * AskNear begin a request and Take hands over an answer, in the order in which answers arrive. The
 * expected rows are built by Row, which marks the player's own by name.
 */
#include <algorithm>

#include "online_fixture.h"

namespace {

using QX_Framework::RankingUserInfomation;
using testing::ElementsAre;
using Leaderboards = test::OnlineFixture;

RankingUserInfomation Row(std::uint32_t rank, const std::string& name, std::int64_t score) {
    return {.userName = name, .score = score, .rank = rank, .mySelf = name == test::ScriptedServices::PlayerName};
}

TEST_F(Leaderboards, KeepEachPlayersBestOnItsOwnBoardOverARestart) {
    // More than 32 bits can hold, so a score cut short on its way would show.
    constexpr std::int64_t Best = 5'000'000'000;
    services.AddScore(1, "Early'); DROP TABLE scores; --", Best);
    // The best score comes second, so the 200 after it must not replace it.
    for (const std::int64_t score : {std::int64_t{100}, Best, std::int64_t{200}}) {
        Upload(score, 1);
        EXPECT_EQ(Take(), Done);
    }
    // Equal scores rank by age: Early was there before the player's, Late came after it.
    services.AddScore(1, "Late", Best);
    // Mode 99 has no board of its own; its score turns up on board 0 below.
    Upload(7, 99);
    EXPECT_EQ(Take(), Done);

    app.Stop();
    app.StartStage();
    AskTop(1);
    EXPECT_THAT(Take().rows, ElementsAre(Row(1, "Early'); DROP TABLE scores; --", Best), Row(2, "Rider", Best),
                                         Row(3, "Late", Best)));
    EXPECT_EQ(services.OwnEntry(1)->rank, 2U);
    AskTop(0);
    EXPECT_THAT(Take().rows, ElementsAre(Row(1, "Rider", 7)));
}

TEST_F(Leaderboards, NoDataIsNoNetworkFailure) {
    AskTop();
    EXPECT_EQ(Take(), Done);
    // Thirty rivals but no score of the player: the near list has no data, while the top list
    // gives its 25 rows.
    services.AddRivals(0, 30, 1000, 1);
    AskNear();
    EXPECT_EQ(Take(), NoData);
    AskTop();
    EXPECT_EQ(Take().rows.size(), 25U);
    app.Wait(21);
    EXPECT_FALSE(player.Sees("Close"));
}

TEST_F(Leaderboards, TheNearListHoldsThePlayerAmongTenThousand) {
    services.AddRivals(0, 9'999, 1'000'000, 10);
    const struct {
        // The player stands 13th of 25 where there is room: rank 38 starts at 26. Near the ends
        // the list is held inside the board, so 9,989 starts at 9,976 instead of 9,977, and 13
        // starts at 1.
        std::uint32_t rank, first;
    } places[] = {{10'000, 9'976}, {9'989, 9'976}, {39, 27}, {38, 26}, {26, 14}, {25, 13}, {14, 2}, {13, 1}, {1, 1}};
    for (const auto [rank, first] : places) {
        // Falls halfway between two rivals: rank 13 gives 999,885, between 999,890 and 999,880.
        // The ranks run from worst to best, so each score beats the one before.
        const std::int64_t score = 1'000'015 - 10 * rank;
        services.AddOwnScore(0, score);
        RankingRows expected;
        for (std::uint32_t at = first; at < first + 25; ++at) {
            // Rivals below the player have moved down a place, so their number is one less than
            // their rank.
            const std::uint32_t rival = at < rank ? at : at - 1;
            expected.push_back(at == rank ? Row(at, "Rider", score)
                                          : Row(at, "Rival " + std::to_string(rival), 1'000'010 - 10 * rival));
        }
        AskNear();
        EXPECT_EQ(Take().rows, expected) << "at rank " << rank;
    }
}

TEST_F(Leaderboards, StalePagesCountAndNamesGoByUserId) {
    services.AddRivals(0, 2, 300, 200);
    services.AddOwnScore(0, 50);
    services.alterPage = [](auto& page) { page.status = engine::LeaderboardPage::Status::SuccessWithStale; };
    // The profiles come back in reverse, so names given out by position would land on the wrong
    // rows.
    services.alterProfiles = std::ranges::reverse;
    AskNear();
    EXPECT_THAT(Take().rows, ElementsAre(Row(1, "Rival 1", 300), Row(2, "Rival 2", 100), Row(3, "Rider", 50)));
}

TEST_F(Leaderboards, BothListsCanBeUnderWayAtOnce) {
    services.AddRivals(0, 60, 1000, 1);
    services.AddOwnScore(0, 1);
    // Holds up the names for the top list alone, as the services recover before the near list is
    // asked for. The near list therefore arrives first.
    services.Delay(Call::LoadUsers, 2);
    AskTop();
    app.Step(2);
    services.Recover();
    AskNear();
    EXPECT_EQ(Take().rows.at(24), Row(61, "Rider", 1));
    EXPECT_EQ(Take().rows.at(0), Row(1, "Rival 1", 1000));
}

TEST_F(Leaderboards, SomeRequestsAreAnsweredBeforeTheyReturn) {
    Manager().RequestRankingResetScroe(0, {}, Keep());
    // exchange empties the answers, so the check further down counts only the later ones.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(Answer{.success = true, .networkError = true}));
    std::vector<QX_Framework::UserProfileInfomation> profiles;
    Manager().RequestUserProfiles([&](bool success, const auto& profile) {
        if (success) profiles.push_back(profile);
    });
    ASSERT_EQ(profiles.size(), 1U);
    EXPECT_FALSE(profiles[0].userName);

    testing::MockFunction<void(bool)> signedOut;
    EXPECT_CALL(signedOut, Call(true));
    Manager().RequestLogout(signedOut.AsStdFunction());
    Upload(1);
    AskTop();
    AskNear();
    // Signed out, the three requests fail at once, without a step of the application in between.
    EXPECT_THAT(answers, ElementsAre(NetworkFailure, NetworkFailure, NetworkFailure));
    app.Wait(21);
    EXPECT_FALSE(player.Sees("Close"));
}

}  // namespace

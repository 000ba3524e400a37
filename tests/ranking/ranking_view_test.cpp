/*
 * Opens the ranking screen with made-up riders and drives it by tap, drag and controller. The
 * first two tests, on pages and scrolling, run once for each screen direction; they judge the view
 * by which rider names can be seen. The last test goes through the ways of leaving and checks what
 * the view then reports to whoever opened it.
 */
#include "localisation/text_ids.h"
#include "support/players/controller.h"
#include "support/stages/widget_test.h"

namespace QX_Application {
namespace {

using test::RankedRiders;
using RankingView = test::TurnedWidgetTest;

TEST_P(RankingView, OpensAroundThePlayerAndChangesPageByTab) {
    test::Controller pad(app);
    for (const bool fromTitle : {false, true}) {
        // The top page holds ranks 1 to 3 and the player's page 50 to 52, with 51 as the player.
        // The view opens on the second, so Rider 1 is not visible.
        stage.OpenRanking(RankedRiders(1, 3), RankedRiders(50, 3, 51), false, fromTitle);
        EXPECT_TRUE(player.Sees("Rider 51") && player.Sees(TLocalizeText::RankingItemExp2));
        EXPECT_FALSE(player.Sees("Rider 1"));
        std::vector<int> own;
        for (const engine::Node* row : test::FindNodes("RankingRow")) {
            own.push_back(row->Get<engine::Animator>()->GetInteger("IsDataMyself"));
        }
        // The middle row, rank 51, is the one marked as the player's.
        EXPECT_THAT(own, testing::ElementsAre(0, 1, 0));

        player.Tap(TLocalizeText::RankingTopRanking);
        EXPECT_TRUE(player.Sees("Rider 1") && player.Sees("9876540") && player.Sees(TLocalizeText::RankingItemExp1));
        pad.Left();
        pad.Submit();
        EXPECT_TRUE(player.Sees("Rider 51"));
    }
}

TEST_P(RankingView, ShowsTenRowsAndScrollsByOne) {
    test::Controller pad(app);
    stage.OpenRanking(RankedRiders(1, 12), {});
    const auto seen = [&] {
        std::vector<int> ranks;
        for (int rank = 1; rank <= 12; ++rank) {
            if (player.Sees("Rider " + std::to_string(rank))) ranks.push_back(rank);
        }
        // The first and last visible rank; at(0) throws if no rider can be seen, which fails the
        // test.
        return std::pair(ranks.at(0), ranks.back());
    };
    // The page without rows cannot be chosen.
    pad.Right();
    // Neither the controller nor the tap leaves the top page, and Up does nothing on the first
    // row, so ranks 1 to 10 are still shown.
    pad.Submit();
    player.Tap(TLocalizeText::RankingMyRanking);
    pad.Up();
    EXPECT_EQ(seen(), std::pair(1, 10));
    pad.Down();
    EXPECT_EQ(seen(), std::pair(2, 11));
    pad.Down();
    // The view already shows 3 to 12 here, so this press has no effect. If it were counted, the
    // single Up would lead back to 3 and not to 2.
    pad.Down();
    pad.Up();
    EXPECT_EQ(seen(), std::pair(2, 11));
    // The drag covers six rows, but only one is left below, so the list stops at 3 to 12.
    player.Drag(player.Locate("Rider 9"), player.Locate("Rider 3"));
    EXPECT_EQ(seen(), std::pair(3, 12));
}

INSTANTIATE_TEST_SUITE_P(AllDirections, RankingView, testing::ValuesIn(test::AllDirections));

using LeavingTheRankingView = test::WidgetTest;

TEST_F(LeavingTheRankingView, ClosesTheMenusBehindItOnlyWithoutTheCloseLock) {
    test::Controller pad(app);
    // Here cross is the expected answer of IsCrossButton, which tells leaving just the ranking
    // from closing the menus behind it as well.
    struct Case {
        const char* way;
        std::function<void()> leave;
        bool closeLock;
        bool cross;
    };
    for (const auto& [way, leave, closeLock, cross] : {
             Case{"cancel", [&] { pad.Cancel(); }, false, false},
             Case{"back key", [&] { player.Back(); }, false, false},
             Case{"return button", [&] { player.TapNode("ButtonReturn"); }, false, false},
             Case{"cross button", [&] { player.TapNode("ButtonCross"); }, false, true},
             Case{"start", [&] { pad.Start(); }, false, true},
             Case{"start, locked", [&] { pad.Start(); }, true, false},
         }) {
        const RankingFullScreenRoot& view = stage.OpenRanking({}, {}, closeLock);
        // Checked before leaving, so that a view still closed from the round before cannot pass
        // for a result.
        EXPECT_FALSE(view.IsClose()) << way;
        EXPECT_EQ(player.SeesNode("ButtonCross"), !closeLock) << way;
        leave();
        EXPECT_TRUE(view.IsClose()) << way;
        // With the lock, Start still closes the view but does not ask for the menus behind it to
        // close.
        EXPECT_EQ(view.IsCrossButton(), cross) << way;
    }
}

}  // namespace
}  // namespace QX_Application

/*
 * Follows a random match as the host from the rule screen through search and play to the battle
 * error. Connect comes after the search picture, because the search must still be waiting there.
 */
#include "localisation/text_ids.h"
#include "support/network/network_match.h"
#include "support/tour.h"

namespace {

using Text = QX_Framework::TLocalizeText;

const test::Tour Network("network", [](test::Visit& visit) {
    test::NetworkMatch match(visit.app, /*host=*/true);
    visit.player.Settle();
    visit.Show("network-rule");
    visit.player.Tap(Text::MatchingRuleRandom);
    visit.player.WaitToSee(Text::MatchingWait2);
    visit.Show("network-search");
    match.Connect();
    match.Play(0);
    visit.Show("network-match");
    visit.player.WaitToSee(Text::MattchingBattleError);
    visit.player.Settle();
    visit.Show("network-error");
});

}  // namespace

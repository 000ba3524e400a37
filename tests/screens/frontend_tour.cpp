/*
 * Three tours of what a player meets before a game: the logo, the title with its side screens, and
 * the registration. The title tour stores its ranks and settings first and only then arrives, so
 * that the title starts with them. After that it opens one side screen at a time and closes it
 * before the next.
 */
#include "support/players/title_visitor.h"
#include "support/tour.h"

namespace {

using namespace QX_Application;
using T = TLocalizeText;

const test::Tour Logo("logo", [](test::Visit& visit) {
    visit.app.Start();
    visit.app.WaitForFlow(FlowID::Logo);
    visit.Show("logo");
});

const test::Tour Title("title", [](test::Visit& visit) {
    test::TitleVisitor player(visit.app);
    // The original board holds rank 3 and the settings below mark 3 as checked, while the high
    // score board holds 12 with no checked rank set here. The title thus gets two boards in
    // different states.
    player.HoldRank(RankingBoard::RankingTypeOriginal, 3);
    player.HoldRank(RankingBoard::RankingTypeHiScore, 12);
    visit.app.ChangeSettings([](SavedataInfomation& settings) {
        settings._RankingScoreConfig.SetCheckedRank(RankingBoard::RankingTypeOriginal, 3);
    });
    player.Arrive({{test::Mode::Overseas, 1}});
    visit.Show("title");
    player.Hover(player.Locate(GetText(T::TitleGameModeOverseas)));
    player.Settle();
    visit.Show("title-international");

    player.TapSaveBadge(test::Mode::Overseas);
    visit.Show("title-load");
    player.TapNode("ButtonCross");
    player.TapRankingBadge(test::Mode::HiScore);
    visit.Show("title-ranking");
    player.TapNode("ButtonCross");
    player.TapNode("NewsButton");
    visit.Show("title-news");
    player.TapNode("ButtonClose");
    player.Back();
    visit.Show("title-quit");
    player.Tap(T::CommonNo);
    player.OpenGuide(test::Mode::Overseas);
    visit.Show("title-guide");
});

const test::Tour Registration("registration", [](test::Visit& visit) {
    test::StartAtRegistration(visit.app);
    visit.Show("registration-welcome");
    visit.player.Tap(T::CommonClose);
    visit.Show("registration");
    // This button is tapped twice: here before any field is filled in, which leads to the
    // incomplete message, and again after name and country are set, which leads to the
    // confirmation.
    visit.player.TapNode("ButtonCross");
    visit.Show("registration-incomplete");
    visit.player.Tap(T::CommonClose);
    visit.player.TapNode("ProfileName");
    visit.player.Type("Night Rider");
    visit.player.Press(engine::KeyCode::Return);
    visit.player.TapNode("ProfileCountry");
    visit.player.TapNode("CountryListRow", 2);
    visit.player.TapNode("ButtonCross");
    visit.Show("registration-confirm");
});

}  // namespace

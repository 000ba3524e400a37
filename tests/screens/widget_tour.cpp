/*
 * Shows single widgets and panels on a test stage, outside the flows that normally hold them. The
 * first tour goes through save slots, profile, layout tools, title widgets, player cards and the
 * news frame; the second shows the ranking empty, from the top and around a far lower rank. Many
 * values are extremes, such as very wide names and very large scores, so that the pictures show
 * how the layouts cope.
 */
#include "gui/direction_root.h"
#include "localisation/localize_manager_base.h"
#include "scenes/widgets/news_frame.h"
#include "scenes/widgets/player_cards.h"
#include "scenes/widgets/title_widgets.h"
#include "support/stages/widget_stage.h"
#include "support/tour.h"

namespace QX_Application {
namespace {

// Wide letters strain the space for a name, and the tag at the end shows whether a name is drawn
// as plain text or read as markup.
constexpr auto LongName = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW <b>";

void Show(test::Visit& visit, const char* screen) {
    visit.player.Settle();
    visit.Show(screen);
}

void ShowTitleWidgets(test::WidgetStage& stage) {
    using Info = RankingButton::DispInfo;
    const TitleAnimationController& modes = stage.OpenTitleModes();
    // Three buttons get three different states, so one picture covers a gold trophy, a copper one
    // with an exclamation mark and a save button that is on.
    modes.GetButtonObject(103)->Get<RankingButton>()->SetDisInfo({Info::TypeTrophy, Info::TrophyGold});
    modes.GetButtonObject(104)->Get<RankingButton>()->SetDisInfo({Info::TypeTrophyExclamation, Info::TrophyCopper});
    modes.GetButtonObject(106)->Get<SaveButton>()->SetDisInfo({SaveButton::DispInfo::TypeOn});

    // Corners are 240 wide, so the offsets 120 and -120 put the two of them side by side without
    // overlap.
    const auto place = [&](float x) -> auto& {
        return modes.GetButtonObject(100)->GetParent()->AddChild("Corner").Place(engine::anchor::Top, {x, -48},
                                                                                 {240, scenes::TitleCornerHeight});
    };
    scenes::TitleLoginButton(place(120)).SetTextLabel(GetText(TLocalizeText::TitleLogout));
    scenes::TitleNewsButton(place(-120)).SetActiveUpdateIcon(true);
}

const test::Tour Widgets("widgets", [](test::Visit& visit) {
    test::WidgetStage stage(visit.app, visit.direction);
    stage.OpenSlots();
    Show(visit, "save-slots");
    stage.OpenProfile({});
    Show(visit, "profile-empty");
    stage.OpenProfile({"Night Rider", static_cast<int>(CountryIndex::Japan)});
    visit.player.TapNode("ProfileCountry");
    Show(visit, "profile-countries");
    stage.OpenPresets(GUILayoutMenu::ID_DotByDotLandscape);
    Show(visit, "layout-presets");
    stage.OpenEditor({-230, -1000, 100, 100});
    Show(visit, "display-editor");
    ShowTitleWidgets(stage);
    Show(visit, "title-widgets");

    engine::Node& canvas = stage.Clear();
    GUIOnlinePlayerInfomation cards;
    cards.Init({32, "Night Rider", 48'250}, {59, LongName, 99'999'999}, scenes::OnlinePlayerCards, canvas);
    scenes::UserNamePlate(AddDirectionRoot(canvas, "Plate")).SetInfo(20, LongName);
    Show(visit, "player-cards");
    scenes::NewsFrame(AddDirectionRoot(stage.Clear(), "News"));
    Show(visit, "news-frame");
});

const test::Tour Ranking("ranking", [](test::Visit& visit) {
    test::WidgetStage stage(visit.app, visit.direction);
    stage.OpenRanking({}, {});
    Show(visit, "ranking-empty");
    stage.OpenRanking(test::RankedRiders(1, 12), {}, true, true);
    Show(visit, "ranking-top");

    RankingRows near = test::RankedRiders(123'451, 10, 123'456);
    // Only the second row is pushed to its limits, with the long name and the largest signed
    // 32-bit value as score; its neighbours stay ordinary for comparison.
    near[1].userName = LongName;
    near[1].score = 2'147'483'647;
    stage.OpenRanking(test::RankedRiders(1, 1), near);
    Show(visit, "ranking-near");
});

}  // namespace
}  // namespace QX_Application

/*
 * Tests smaller widgets one at a time: country data, the title's mode rows with their badges,
 * corner buttons, the news frame and the online player cards. Each test builds its widget on the
 * shared stage, acts by pad, pointer or direct call, and reads states, sounds or visible texts.
 * Where a result lasts only briefly, a poll collects it while the steps run.
 */
#include "gui/widgets/country_manager.h"
#include "scenes/widgets/news_frame.h"
#include "scenes/widgets/player_cards.h"
#include "scenes/widgets/title_widgets.h"
#include "support/stages/widget_test.h"

namespace QX_Application {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Widgets = test::WidgetTest;

TEST_F(Widgets, CountriesAreInTheOrderOfTheirCodesAndHaveTheirOwnFlags) {
    const CountryManager& countries = *CountryManager::singleton();
    EXPECT_EQ(countries.GetData(CountryIndex::Japan).FullName, "Japan\u00A0");
    EXPECT_EQ(countries.GetData(CountryIndex::Poland).AbbreviationName, "Pl");
    EXPECT_THAT(countries.GetData(CountryIndex::Poland).FlagSprite->GetName(), testing::HasSubstr("flags/PL"));
    // Indexes run from 0 to 60. One below or above that range yields an entry with priority 0
    // instead of failing.
    EXPECT_EQ(countries.GetData(-1).SortPriority, 0);
    EXPECT_EQ(countries.GetData(61).SortPriority, 0);
    // The comparison starts at 1, so entry 0 is exempt from the order of the codes.
    for (int row = 1; row < 60; ++row) {
        EXPECT_LT(countries.GetData(row).FlagSprite->GetName(), countries.GetData(row + 1).FlagSprite->GetName());
    }
    for (const CountryData& country : countries.Data()) EXPECT_GT(country.FlagSprite->GetSize().x, 1);
}

TEST_F(Widgets, ATitleRowIsSelectedWholeAndItsButtonsAreConfirmedApart) {
    using enum AnimationController::InputEvent;
    TitleAnimationController& modes = stage.OpenTitleModes();
    std::vector<int> fixed;
    stage.poll = [&] {
        if (modes.GetFix() != -1) fixed.push_back(modes.GetFix());
    };
    // Up wraps from the first row to the last. Left has no effect, which is why a single "select"
    // is heard for both inputs.
    Push(modes, {Up, Left});
    for (int index = 0; index < modes.GetButtonLength(); ++index) {
        // Buttons are numbered in groups of three, with one button per row in each group. The last
        // row therefore owns indexes 2, 5 and so on, and they light up together.
        EXPECT_EQ(modes.GetButton(index)->GetState() == AnimState::Selected, index % 3 == 2) << index;
    }
    EXPECT_THAT(stage.Heard(), ElementsAre("select"));

    player.Tap(*modes.GetButtonObject(105));
    EXPECT_THAT(stage.Heard(), ElementsAre("fix"));
    // The tap left the cursor on the last row, so Down wraps to the first, whose main button has
    // id 100.
    Push(modes, {Down, Fix});
    EXPECT_THAT(stage.Heard(), ElementsAre("select", "mode_start"));
    EXPECT_THAT(fixed, ElementsAre(105, 100));
    EXPECT_EQ(modes.GetButtonObject(7), nullptr);

    // A pointer takes the cursor straight after the pad has moved it.
    Push(modes, {Down});
    modes.SetCursor(2, false);
    EXPECT_EQ(modes.GetButton(1)->GetState(), AnimState::Normal);
}

TEST_F(Widgets, AHiddenBadgeCanShowAgain) {
    using Info = RankingButton::DispInfo;
    const TitleAnimationController& modes = stage.OpenTitleModes();
    // True when a pointer at the badge's position would land on the badge or something inside it.
    // The step comes first so that a change just made is in place before the hit test.
    const auto hits = [&](int id) {
        app.Step();
        const engine::Node& badge = *modes.GetButtonObject(id);
        const engine::Graphic* hit = engine::HitTest(badge.GetWorldPosition());
        return hit != nullptr && hit->GetNode().IsWithin(badge);
    };
    auto& ranking = *modes.GetButtonObject(103)->Get<RankingButton>();
    ranking.SetDisInfo({Info::TypeNone});
    EXPECT_FALSE(hits(103));
    ranking.SetDisInfo({Info::TypeTrophyExclamation, Info::TrophySilver});
    EXPECT_TRUE(hits(103) && ranking.IsDispTropy() && player.SeesNode("Alert"));
    // Switching from a trophy to a frame must also clear the trophy and its alert, not just draw
    // over them.
    ranking.SetDisInfo({Info::TypeFrame});
    EXPECT_TRUE(hits(103));
    EXPECT_FALSE(ranking.IsDispTropy() || player.SeesNode("Alert"));

    auto& save = *modes.GetButtonObject(106)->Get<SaveButton>();
    // Off comes before On, so the second round proves that a hidden badge can be hit again.
    for (const int type : {SaveButton::DispInfo::TypeOff, SaveButton::DispInfo::TypeOn}) {
        save.SetDisInfo({type});
        EXPECT_EQ(hits(106), type == SaveButton::DispInfo::TypeOn);
    }
}

TEST_F(Widgets, TheTitlesCornerButtonsAnswerATap) {
    engine::Node& canvas = stage.Clear();
    const auto place = [&](engine::Vec2 side) -> auto& {
        return canvas.AddChild("At").Place(side, {0, 0}, {240, 80});
    };
    std::string pressed;
    scenes::TitleLoginButton(place(engine::anchor::Top)).SetPointerClickAction([&] { pressed += "login "; });
    scenes::TitleNewsButton(place(engine::anchor::Bottom)).SetPointerClickAction([&] { pressed += "news "; });
    player.TapNode("NewsButton");
    player.Click(player.LocateNode("LoginButton"));
    EXPECT_EQ(pressed, "news login ");
}

TEST_F(Widgets, TheNewsFrameOpensAndReportsItsCloseButtonOnce) {
    WebViewFrame& frame = scenes::NewsFrame(stage.Clear());
    // Two steps are too few for the opening animation, so the end flag must still be false.
    app.Step(2);
    EXPECT_FALSE(frame.IsEndOpenAnimation());
    player.Settle();
    EXPECT_TRUE(frame.IsEndOpenAnimation());

    int presses = 0;
    // The flag is summed at each poll, so a press reported on two polls would count twice.
    stage.poll = [&] { presses += frame.IsPressedCloseButton() ? 1 : 0; };
    player.TapNode("ButtonClose");
    EXPECT_EQ(presses, 1);
    frame.Term();
    EXPECT_FALSE(player.SeesNode("NewsFrame"));
}

TEST_F(Widgets, PlayerCardsFollowTheScoresWhileThoseAreHidden) {
    GUIOnlinePlayerInfomation cards;
    // Country 99 is out of range, so Bob's card shows no country code. The tag in Ann's name
    // appears as typed.
    cards.Init({11, "<b>Ann", 100}, {99, "Bob", 200}, scenes::OnlinePlayerCards, stage.Clear());
    cards.SetDisplayScore(false);
    // False addresses the second player. The score is stored while hidden and appears as 250 once
    // scores are shown again.
    cards.UpdateScore(false, 250);
    app.Step();
    EXPECT_THAT(test::VisibleTexts(), ElementsAre("Cl", "<b>Ann", "Bob"));
    cards.SetDisplayScore(true);
    EXPECT_THAT(test::VisibleTexts(), ElementsAre("Cl", "<b>Ann", "100", "Bob", "250"));
    cards.Term();
    EXPECT_THAT(test::VisibleTexts(), IsEmpty());
}

}  // namespace
}  // namespace QX_Application

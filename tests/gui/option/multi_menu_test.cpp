/*
 * Exercises option rows that carry a main value and a sub-value, by pointer, by pad and in a menu
 * with one page for each of two players. MultiMenu::Open builds a menu with special rules for item
 * 1 and lets it settle; the tests then send input and read the values of the selected row. Because
 * the rules are keyed by item id, rows with other ids show the behaviour without them.
 */
#include "gui/option/gui_button_configuration.h"
#include "gui/option/option_fixture.h"
#include "scenes/option/option_rows.h"
#include "support/stages/pad.h"

namespace {

using namespace QX_Application;
using std::make_shared;
using testing::ElementsAre;

const ValueLabels Functions{"Fire", "Auto", "Nothing"};
const ValueLabels Speeds{"slow", "brisk", "fast"};

class MultiMenu : public test::OptionFixture {
protected:
    using OptionFixture::OptionFixture;

    static GUIMultiMenu::InfoItemMulti ButtonRow(int id, const char* function, const char* speed) {
        return {id, "Button " + std::to_string(id), make_shared<Menu::ValueInfo>(Functions, function, false),
                make_shared<Menu::SliderInfo>(Speeds, speed)};
    }

    GUIMultiMenu& Open(const GUIMultiMenu::InfoMulti& info) {
        auto& menu = page.Open<GUIMultiMenu>([&](GUIMultiMenu& built, engine::Node& root) {
            // Both rules go in before Init, and a later test reads their effect straight after
            // opening, with no input sent.
            built.SetDisableLabels({{1, {"Nothing"}}});
            const auto rates = make_shared<Menu::SliderInfo>(ValueLabels{"x 1", "x 5", "x 9"}, std::nullopt);
            built.SetAdditionalValueInfo(1, {{"Auto", rates, "x 9"}});
            built.Init(info, page.Pick(scenes::TwoValueRow, scenes::TwoValueRowPortrait), root, {{1, "Fire", "slow"}});
        });
        player.Settle();
        return menu;
    }
};

class TurnedMultiMenu : public testing::WithParamInterface<DisplayDirection>, public MultiMenu {
protected:
    TurnedMultiMenu() : MultiMenu(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Directions, TurnedMultiMenu, testing::ValuesIn(test::AllDirections));

TEST_P(TurnedMultiMenu, PointersReachEachValueOnItsOwn) {
    const auto count =
        make_shared<Menu::RepeadValueInfo>(test::NumberedLabels(9), "4", std::vector<Menu::RepeatOffset>(), false);
    GUIMultiMenu& menu = Open({{ButtonRow(0, "Fire", "slow"),
                                {2, "Count", make_shared<Menu::ToggleInfo>("Off", "On", "Off"), count},
                                {3, "Stick", make_shared<Menu::ConstLabelInfo>(Functions, "Nothing")}}});
    player.Tap(Part(0, "ArrowRight"));
    player.Click(OnTrack(0, 1));
    EXPECT_EQ(std::pair(menu.GetValue(), menu.GetSubValue()), std::pair(1, 2));

    player.Tap("Off");
    // The press itself moves 4 to 3, and holding for 42 steps adds two repeats, to 2 and 1. With
    // no repeat stages given, a repeat moves by one.
    player.FingerDown(0, player.Locate(Part(1, "ArrowLeft")));
    app.Step(42);
    player.FingerUp(0);
    player.Settle();
    EXPECT_EQ(std::pair(menu.GetValue(), menu.GetSubValue()), std::pair(1, 1));

    player.Tap("Count");
    // The constant label confirms its row, whereas the tap on Count, whose value can change, adds
    // nothing to the fixed ids.
    player.Tap("Nothing");
    EXPECT_THAT(page.fixed, ElementsAre(3));
}

TEST_F(MultiMenu, TheMainValueReplacesOrHidesTheSubValueWhichKeepsItsNumber) {
    GUIMultiMenu& menu = Open({{ButtonRow(1, "Fire", "brisk")}});
    Push(menu, {Input::Right});
    EXPECT_TRUE(player.Sees("x 5"));
    Push(menu, {Input::SubNext});
    EXPECT_TRUE(IsMarked("x 9"));

    // Right reaches Nothing, which hides the slider. SubPrev is then ignored: the sub-value stays
    // 2 and shows as "fast" once two steps left bring back Fire.
    Push(menu, {Input::Right, Input::SubPrev});
    EXPECT_FALSE(player.SeesNode("Slider"));
    EXPECT_EQ(menu.GetSubValue(), 2);

    Push(menu, {Input::Left, Input::Left});
    EXPECT_TRUE(player.Sees("fast"));

    Push(menu, {Input::Right});
    menu.InitializeValues();
    EXPECT_TRUE(IsMarked("Fire"));
    EXPECT_TRUE(IsMarked("slow"));

    // The unknown label leaves the main value at 0, yet the sub-value in the same entry is still
    // applied.
    menu.InitializeValues({{1, "Unknown", 1}});
    EXPECT_EQ(std::pair(menu.GetValue(), menu.GetSubValue()), std::pair(0, 1));
}

TEST_F(MultiMenu, TheRulesHoldFromTheMomentItOpens) {
    Open({{ButtonRow(1, "Auto", "fast")}});
    EXPECT_TRUE(player.Sees("x 9"));
    Open({{ButtonRow(1, "Nothing", "fast"), ButtonRow(2, "Nothing", "slow")}});
    EXPECT_FALSE(player.Sees("fast"));
    EXPECT_TRUE(player.Sees("slow"));
}

TEST_F(MultiMenu, EachPlayersPageKeepsItsEditsAndItsDefaults) {
    auto& menu = page.Open<GUIButtonConfiguration>([](GUIButtonConfiguration& built, engine::Node& root) {
        built.Init({{{{ButtonRow(300, "Fire", "slow"), {349, "To player 2"}}},
                     {{ButtonRow(350, "Auto", "slow"), {399, "To player 1"}}}}},
                   scenes::TwoValueRow, root, {{300, "Fire", "slow"}}, {{350, "Auto", "fast"}});
        // Row 399 on the second page leads to player 1, and row 349 on the first page leads to
        // player 2.
        built.SetIDChangePlayer(399, 349);
    });
    // Left on Fire, index 0, is expected to store 2, the index of Nothing. Down then reaches row
    // 349, which Fix confirms.
    Push(menu, {Input::Left, Input::Down, Input::Fix});
    menu.ChangePlayer(menu.GetFixID());
    player.Settle();
    EXPECT_FALSE(menu.IsDisplayPlayer1());
    EXPECT_THAT(LitRows(), ElementsAre(399));
    EXPECT_TRUE(IsMarked("Auto"));
    EXPECT_EQ(menu.GetInfoPlayer1().infoItems[0].value1->GetValue(), 2);

    player.Drag(OnTrack(0, 0), OnTrack(0, 0.5F));
    player.Tap("To player 1");
    menu.ChangePlayer(page.fixed.back());
    // Player 1 is already showing, so neither 399, a row of the other page, nor 300, an ordinary
    // row, may switch the page.
    menu.ChangePlayer(399);
    menu.ChangePlayer(300);
    player.Settle();
    EXPECT_TRUE(player.Sees("Nothing"));
    EXPECT_EQ(menu.GetInfoPlayer2().infoItems[0].itemID, 350);
    EXPECT_EQ(menu.GetInfoPlayer2().infoItems[0].value2->GetValue(), 1);
}

}  // namespace

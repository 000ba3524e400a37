/*
 * Tests the profile menu, with its name field and country list, by finger, mouse and pad. Each
 * test opens a profile, edits it and reads the stored result through GetInfo, while IsOpenGUI
 * tells whether an editor is open. Closing an editor may keep or drop the change depending on how
 * it is closed, so the tests check both stored values and sounds.
 */
#include "localisation/country_index.h"
#include "support/stages/widget_test.h"

namespace QX_Framework {
namespace {

using enum GUIProfileSettingMenu::InputEvent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Japan = static_cast<int>(CountryIndex::Japan);

using Profile = test::TurnedWidgetTest;

TEST_P(Profile, ByFingerAndMouse) {
    const GUIProfileSettingMenu& menu = stage.OpenProfile({"Ann", Japan});
    player.TapNode("ProfileName");
    EXPECT_TRUE(menu.IsOpenGUI());
    player.Type("a <b>0123456789ABCDEF");
    // Ends the edit and opens the list at once.
    player.TapNode("ProfileCountry");
    // The name is cut at 16 characters, and the tag counts as plain text: "Anna <b>" takes eight,
    // leaving room for eight digits.
    EXPECT_EQ(menu.GetInfo().Name, "Anna <b>01234567");
    EXPECT_EQ(menu.GetSelectID(), GUIProfileSettingMenu::ID_Country);

    player.Tap("KW");
    EXPECT_EQ(menu.GetInfo().Country, static_cast<int>(CountryIndex::Kuwait));
    EXPECT_FALSE(menu.IsOpenGUI());

    player.Click(player.LocateNode("ProfileCountry"));
    player.Hover(player.Locate("lB"));
    // Reading the sounds also clears them, so the next check hears only the click outside the
    // list.
    stage.Heard();
    player.Click({1, 1});
    EXPECT_THAT(stage.Heard(), ElementsAre("cancel"));
    EXPECT_FALSE(menu.IsOpenGUI());
    EXPECT_TRUE(player.Sees("KW"));
    EXPECT_FALSE(player.Sees("lB"));
}

TEST_P(Profile, AListThatASecondFingerOpensWhileTypingStillSetsTheCountry) {
    const GUIProfileSettingMenu& menu = stage.OpenProfile({"Ann", Japan});
    player.FingerDown(0, player.LocateNode("ProfileCountry"));
    player.TapNode("ProfileName");
    // Lifting the first finger completes its press on the country field while the name is still
    // being edited.
    player.FingerUp(0);
    player.Tap("KW");
    EXPECT_EQ(menu.GetInfo().Country, static_cast<int>(CountryIndex::Kuwait));
}

INSTANTIATE_TEST_SUITE_P(AllDirections, Profile, testing::ValuesIn(test::AllDirections));

using ProfileByPad = test::WidgetTest;

TEST_F(ProfileByPad, TheListOpensAtTheCountryAndFollowsTheHighlight) {
    GUIProfileSettingMenu& menu = stage.OpenProfile({"Ann", Japan});
    // Up from the name wraps round to the country, and Fix opens its list.
    Push(menu, {Up, Fix, None});
    const auto& list = *test::FindComponent<ScrollDropdown>()->GetNode().Get<engine::ScrollView>();
    EXPECT_EQ(list.GetContent().GetChildren().size(), 61U);
    const float row = list.GetContent().GetSize().y / 61;
    // The list opens with the current country at the top edge, so the offset is its index times
    // the row height.
    EXPECT_FLOAT_EQ(list.GetOffset(), Japan * row);

    // A resting mouse does not take the highlight back when the list moves under it.
    player.Hover(player.LocateNode("CountryListRow", Japan));
    Push(menu, {Up});
    EXPECT_FLOAT_EQ(list.GetOffset(), (Japan - 1) * row);
    app.Step(5);
    Push(menu, {Down, Down, Down, Down, Down, Down});
    // Six steps down from Japan - 1 reach Japan + 5. The list scrolls just far enough to put the
    // lower edge of that row at the bottom of the view.
    EXPECT_FLOAT_EQ(list.GetOffset(), (Japan + 6) * row - list.GetViewportHeight());
    Push(menu, {Fix});
    EXPECT_EQ(menu.GetInfo().Country, Japan + 5);

    // The three steps after an edit ignore a confirmation.
    Push(menu, {Fix, Fix, Fix});
    EXPECT_FALSE(menu.IsOpenGUI());
    menu.SetCursor(GUIProfileSettingMenu::ID_Country);
    Push(menu, {Fix});
    EXPECT_TRUE(menu.IsOpenGUI());
    // Cancel drops the moved highlight, and the country chosen before stays.
    Push(menu, {Down, Cancel, None});
    EXPECT_EQ(menu.GetInfo().Country, Japan + 5);
    EXPECT_TRUE(player.Sees("MT"));
}

TEST_F(ProfileByPad, CancelLeavesTheNameFieldWithWhatWasTyped) {
    GUIProfileSettingMenu& menu = stage.OpenProfile({"Ann", 0});
    Push(menu, {Fix});
    player.Type("a");
    Push(menu, {Cancel, None});
    EXPECT_FALSE(menu.IsOpenGUI());
    EXPECT_EQ(menu.GetInfo().Name, "Anna");
}

TEST_F(ProfileByPad, WhatChangesNothingSoundsSo) {
    GUIProfileSettingMenu& menu = stage.OpenProfile({"Ann", 0});
    // While the name is being edited, Down does not move the cursor to the country.
    Push(menu, {Fix, Down});
    EXPECT_EQ(menu.GetSelectID(), GUIProfileSettingMenu::ID_Name);
    player.Type("x");
    stage.Heard();
    // Back discards the typed letter, unlike the pad's Cancel, which keeps it.
    player.Back();
    EXPECT_THAT(stage.Heard(), ElementsAre("cancel"));
    EXPECT_EQ(menu.GetInfo().Name, "Ann");

    // Settling lets the steps that ignore a confirmation pass; without it the Fix below could go
    // unheard.
    player.Settle();
    // Passing false is what makes the name refuse to open here.
    menu.SetDeactivateNameSetting(false);
    Push(menu, {Fix});
    EXPECT_THAT(stage.Heard(), ElementsAre("invalid"));
    EXPECT_FALSE(menu.IsOpenGUI());

    Push(menu, {Down, Fix});
    stage.Heard();
    // The list is at its first country, so Up moves nothing and stays silent. Confirming that same
    // country then sounds like a cancel.
    Push(menu, {Up});
    EXPECT_THAT(stage.Heard(), IsEmpty());
    Push(menu, {Fix});
    EXPECT_THAT(stage.Heard(), ElementsAre("cancel"));
}

}  // namespace
}  // namespace QX_Framework

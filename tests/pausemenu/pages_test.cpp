/*
 * Checks that option pages show a saved record properly and give it back. Each test fills a
 * record, lets a builder make the rows from it under the shared root, and reads a new record from
 * the menu. The interesting inputs are stored values for which a page has no entry: they must come
 * back as a value the page does offer. Text on screen is looked for only after Settle.
 */
#include <gmock/gmock.h>

#include "emulator/auto_rapid_manager.h"
#include "pausemenu/pages/using_button_configuration_menu.h"
#include "pausemenu/pages/using_display_configuration_menu.h"
#include "pausemenu/pages/using_game_configuration_menu.h"
#include "pausemenu/pages/using_virtual_pad_configuration_menu.h"
#include "scenes/option/option_rows.h"
#include "support/players/player.h"
#include "support/stages/option_page.h"

namespace QX_Application {
namespace {

// The order of the members matters: the stage needs the app, and root refers into the stage's
// frame.
class Pages : public testing::Test {
protected:
    test::App app{{.start = false}};
    test::OptionPage stage{app, DisplayDirection::LandScape};
    test::Player player{app};
    engine::Node& root = stage.frame.GetRootScrollItems();
};

// In packed decimal each hex digit is one decimal digit, so 0x29 is 29 minutes and not 41. Zero
// minutes are accepted together with one second, but a total of zero is replaced by 3 minutes, as
// is 0x30 with 0xFF.
TEST_F(Pages, TimesArePackedDecimalAndOneOutOfRangeShowsItsDefault) {
    using Builder = UsingGameConfigurationMenu;
    struct Case {
        std::uint8_t minutes, seconds;
        const char* shown;
        std::pair<int, int> readBack;
    };
    for (const Case& c : std::vector<Case>{{0x00, 0x01, "0 m 1 s", {0x00, 0x01}},
                                           {0x10, 0x05, "10 m 5 s", {0x10, 0x05}},
                                           {0x29, 0x59, "29 m 59 s", {0x29, 0x59}},
                                           {0x00, 0x00, "3 m 0 s", {0x03, 0x00}},
                                           {0x30, 0xFF, "3 m 0 s", {0x03, 0x00}}}) {
        auto record = GameConfigSaveData::Reset();
        record._PlayTimeMin = c.minutes;
        record._PlayTimeSec = c.seconds;
        record._ContinueTimeSec = 0x30;
        const auto menu =
            Builder::CreateGameConfiguration(scenes::OptionRow, root, record, Builder::Mode::DetailSettingMenu, -1);
        player.Settle();
        EXPECT_TRUE(player.Sees(c.shown)) << c.shown;
        const auto read = Builder::CreateDisplaySaveData(*menu, record, Builder::Mode::DetailSettingMenu);
        // As ints the values are printed as numbers on failure, not as characters. The outer
        // brackets keep the commas from splitting the macro's arguments.
        EXPECT_EQ((std::pair<int, int>(read._PlayTimeMin, read._PlayTimeSec)), c.readBack);
    }
}

// Stored 0 and 1 come back unchanged, and 7 comes back as 1, which is the value for no.
TEST_F(Pages, AYesOrNoSettingThatIsNeitherShowsAsNo) {
    using Builder = UsingGameConfigurationMenu;
    for (const auto& [stored, readBack] : std::vector<std::pair<std::uint8_t, int>>{{0, 0}, {1, 1}, {7, 1}}) {
        auto record = GameConfigSaveData::Reset();
        // Both fields get the value because each mode is checked on a different one: _StoryMode on
        // the top menu and _DemoSound in the detailed settings.
        record._StoryMode = record._DemoSound = stored;
        for (const auto mode : {Builder::Mode::TopMenu, Builder::Mode::DetailSettingMenu}) {
            const auto menu = Builder::CreateGameConfiguration(scenes::OptionRow, root, record, mode, -1);
            const auto read = Builder::CreateDisplaySaveData(*menu, record, mode);
            EXPECT_EQ(mode == Builder::Mode::TopMenu ? read._StoryMode : read._DemoSound, readBack) << int{stored};
        }
    }
}

TEST_F(Pages, AnAngleOrPlayAreaThatIsNotListedBecomesTheFirst) {
    using Builder = UsingVirtualPadConfigurationMenu;
    auto stored = VirtualPadConfigSaveData::Reset();
    stored._ObliqueInputSensitivity = 601;
    stored._StickLengthMin = -5;
    const auto menu = Builder::CreateVirtualPadConfiguration(scenes::OptionRow, root, stored);
    // The page already differs from the record here, as two values were replaced when it was
    // built. With false as the last argument this is not reported as a change; with true it is,
    // and the record carries the replacements.
    EXPECT_FALSE(Builder::CalcurateVirtualPadConfiguration(*menu, stored, stored, false).changeSaveData);
    const auto left = Builder::CalcurateVirtualPadConfiguration(*menu, stored, stored, true);
    EXPECT_TRUE(left.changeSaveData);
    // 601 and -5 are both missing from their lists. They become the first entries, 550 and 0, not
    // the nearest ones.
    EXPECT_EQ(left.record._ObliqueInputSensitivity, 550);
    EXPECT_EQ(left.record._StickLengthMin, 0);
}

TEST_F(Pages, ARapidFireSpeedThatTheSliderLacksShowsAndReadsAsOff) {
    using Builder = UsingButtonConfigurationMenu;
    auto stored = ButtonConfigSaveData::Reset();
    // Speeds 1 and 7 are not on the slider, while 20 is. The buttons assigned beside them are
    // valid and must survive when the speed falls back to 0.
    stored.Player1().ButtonB = {MorvaneButton::B, 1};
    stored.Player1().ButtonX = {MorvaneButton::C, 7};
    stored.Player1().ButtonY = {MorvaneButton::A, 20};
    const auto menu = Builder::CreateButtonConfiguration(scenes::TwoValueRow, root, stored);
    player.Settle();
    EXPECT_TRUE(player.Sees("x 20"));

    const auto read = Builder::CreateDisplaySaveData(*menu, stored, AutoRapidManager());
    EXPECT_EQ(read.Player1().ButtonB, (ButtonConfigSaveData::ButtonInfo{MorvaneButton::B, 0}));
    EXPECT_EQ(read.Player1().ButtonX, (ButtonConfigSaveData::ButtonInfo{MorvaneButton::C, 0}));
    EXPECT_EQ(read.Player1().ButtonY, stored.Player1().ButtonY);
    // The menu is read into a full record, so the second player's part has to come through
    // untouched.
    EXPECT_EQ(read.Player2(), stored.Player2());
}

// A row's place in the list must be translated to a direction and back. Using the place as the
// enum value would show one orientation and store another.
TEST_F(Pages, TheOrientationListIsNotInTheOrderOfTheDirections) {
    using Builder = UsingDisplayConfigurationMenu;
    for (const auto& [direction, shown] :
         std::vector<std::pair<DisplayDirection, const char*>>{{DisplayDirection::LandScape, "Horizontal 1"},
                                                               {DisplayDirection::LandScapeUpsideDown, "Horizontal 2"},
                                                               {DisplayDirection::Prtrait, "Vertical 1"},
                                                               {DisplayDirection::PrtraitUpsideDown, "Vertical 2"}}) {
        auto stored = DisplayConfigSaveData::Reset();
        stored.SetDirection(direction);
        const auto menu = Builder::CreateDisplayConfiguration(scenes::OptionRow, root, stored, Builder::Mode::TopMenu,
                                                              PauseMenuID::Layout);
        player.Settle();
        EXPECT_TRUE(player.Sees(shown)) << shown;
        const auto read = Builder::CalcurateDisplayConfiguration(*menu, stored, stored, Builder::Mode::TopMenu, true);
        EXPECT_EQ(read.record.GetDirection(), direction) << shown;
        // The last argument is true, as for leaving a page with changes, yet nothing is reported
        // because the direction read equals the stored one.
        EXPECT_FALSE(read.changeSaveData) << shown;
    }
}

// The range from 0 to max has 10 steps. For 0.44 of 1.5 the exact place is 2.93, which opens on 3.
TEST(FilterSlider, OpensOnTheNearestStep) {
    const auto step = [](float value, float max) {
        return UsingDisplayConfigurationMenu::ConvertFloatToIntSliderParam(value, 0, max, 10);
    };
    EXPECT_EQ(step(0.44F, 1.5F), 3);
    EXPECT_EQ(step(0.015F, 0.1F), 1);
    // A value above the maximum is not cut off at 10: 0.2 of 0.1 gives step 20.
    EXPECT_EQ(step(0.2F, 0.1F), 20);
    // Scaled to steps this value exceeds what a float or an int can hold. The result must still
    // lie above the range and not wrap round to a small or negative step.
    EXPECT_GT(step(3e38F, 0.1F), 10);
}

}  // namespace
}  // namespace QX_Application

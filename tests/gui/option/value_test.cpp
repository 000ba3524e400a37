/*
 * Tests the value types behind option rows directly, with no menu or pointer. Walk feeds single
 * steps to a value and records the results, while other tests set values by text or number. Step
 * size and repeat timing are shared between values, so a test sets them just before the walk that
 * depends on them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/stages/option_page.h"

namespace {

using namespace QX_Framework;
using test::NumberedLabels;
using testing::ElementsAre;
using Menu = GUIOptionMenu;

class OptionValues : public testing::Test {
    test::App _App{test::Bare()};  // ends the shared step and stage with the test
};

/// The value after each step of "+" or "-"; -1 for a step that reports no change.
std::vector<int> Walk(ValueInfoBase&& info, std::string_view steps) {
    std::vector<int> values;
    for (const char step : steps) values.push_back(info.SetValue(step == '+') ? info.GetValue() : -1);
    return values;
}

TEST_F(OptionValues, StopAtTheirEndsUnlessTheyWrap) {
    const ValueLabels abc{"a", "b", "c"};
    EXPECT_THAT(Walk(Menu::ValueInfo(abc, "b", false), "++---"), ElementsAre(2, -1, 1, 0, -1));
    // An unknown label starts at index 0, so a step back wraps to 2.
    EXPECT_THAT(Walk(Menu::ValueInfo(abc, "unknown", true), "-++"), ElementsAre(2, 0, 1));
    EXPECT_THAT(Walk(Menu::ValueInfo({}, "a", true), "+"), ElementsAre(-1));
    EXPECT_THAT(Walk(Menu::ToggleInfo("off", "on", "on"), "+--+"), ElementsAre(-1, 0, -1, 1));
    EXPECT_THAT(Walk(Menu::ConstLabelInfo(abc, "b"), "+-"), ElementsAre(-1, -1));
    Menu::SliderOffset() = 3;
    // Steps of 3 are cut at the ends: 9 goes to 10, then 7, then 5 instead of 4.
    EXPECT_THAT(Walk(Menu::SliderInfo(5, 10, 9), "++---"), ElementsAre(10, -1, 7, 5, -1));
}

TEST_F(OptionValues, ATextOrANumberThatNamesNoValueChangesNothing) {
    Menu::SliderInfo volume(0, 100, 40);
    // Text must be a number as a whole, so "7 dB" is not read as 7.
    for (const char* text : {"", "loud", "7 dB", "99999999999"}) volume.SetValue(text);
    EXPECT_EQ(volume.GetValue(), 40);
    volume.SetValue("100");
    EXPECT_EQ(volume.GetLabelFromValue(volume.GetValue()), "100");

    Menu::SliderInfo angle({"20", "30"}, "30");
    // For a slider with labels, text is matched against the labels, so "0" is not taken as index
    // 0.
    angle.SetValue("0");
    EXPECT_EQ(angle.GetValue(), 1);
    EXPECT_EQ(angle.GetLabelFromValue(2), std::nullopt);

    Menu::ToggleInfo toggle("off", "on", "on");
    toggle.SetValue(2);
    toggle.SetValue("maybe");
    EXPECT_EQ(toggle.GetValue(), 1);
}

TEST_F(OptionValues, AStagedRepeatSpeedsUpAtRoundValuesAndStartsAgainAfterAPause) {
    const auto time = [](const char* start) {
        return Menu::RepeadValueInfo(NumberedLabels(200), start, {{1, 10}, {10, 60}, {60, 0}}, false);
    };
    // From 38, steps of 1 reach 40, steps of 10 reach 60, then steps of 60 give 120 and 180. The
    // last is cut at 199.
    EXPECT_THAT(Walk(time("38"), "++++++++"), ElementsAre(39, 40, 50, 60, 120, 180, 199, -1));

    // The third stage carries over to a row that has only two.
    Menu::RepeatInputFrame() = 10;
    // With 101 labels, 95 + 10 wraps to 4, and 4 - 10 wraps back to 95.
    EXPECT_THAT(Walk(Menu::RepeadValueInfo(NumberedLabels(101), "95", {{1, 10}, {10, 0}}, true), "+--"),
                ElementsAre(4, 95, 85));

    // A gap of 10 frames kept the stage; 11 starts again at steps of 1.
    Menu::RepeatInputFrame() = 11;
    EXPECT_THAT(Walk(time("5"), "+"), ElementsAre(6));
}

}  // namespace

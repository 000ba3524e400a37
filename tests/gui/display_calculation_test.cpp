/*
 * Checks the arithmetic behind the size and position of the game picture, without starting an app.
 * A placement holds the position, the size in percent and the ratio in percent. The tests go
 * through tables: preset ids to placements, placements to widths and heights, and placements to
 * whether a step down or up is allowed. The numbers hang together, because the presets and the
 * step limits follow from the same base size of 608 by 448, or 640 by 448 with the off-screen
 * columns.
 */
#include <climits>

#include <gtest/gtest.h>

#include "gui/screen/gui_layout_menu.h"

namespace QX_Framework {
namespace {

using Rules = GUIDisplayCalculation;
using Menu = GUILayoutMenu;

constexpr auto Landscape = DisplayDirection::LandScape;
constexpr auto Portrait = DisplayDirection::Prtrait;

TEST(DisplayCalculation, PresetsFollowFromTheDefaultPlacement) {
    struct Case {
        int id;
        bool offScreen;
        DisplayData placement;
    };
    // The values fit a canvas of 1920 by 1080. Size 240 is 1459 wide, which leaves 461, and half
    // of that is the 230 of the left and right presets. Size 242 is the first to reach a height of
    // 1080 (2.42 * 448 = 1084), and ratio 131 the first to fill the width: 1471 * 1.31 = 1927.
    // With the off-screen columns the picture is wider, so 124 is enough.
    for (const auto& [id, offScreen, placement] : {
             Case{Menu::ID_MiddleLandscape, false, {0, 0, 240, 100}},
             Case{Menu::ID_LeftLandscape, false, {-230, 0, 240, 100}},
             Case{Menu::ID_RightLandscape, false, {230, 0, 240, 100}},
             Case{Menu::ID_DotByDotLandscape, false, {0, 0, 100, 100}},
             Case{Menu::ID_FullLandscape, false, {0, 0, 242, 131}},
             Case{Menu::ID_FullLandscape, true, {0, 0, 242, 124}},
             Case{Menu::ID_ScoreLandscape, false, {0, -92, 200, 100}},
             Case{7, false, {0, 0, 240, 100}},
             Case{Menu::ID_MiddlePortrait, false, {0, 0, 170, 100}},
             Case{Menu::ID_MiddlePortrait, true, {0, 0, 169, 100}},
             Case{Menu::ID_DotByDotPortrait, true, {0, 0, 100, 100}},
             Case{Menu::ID_FullPortrait, false, {0, 0, 429, 42}},
         }) {
        const bool portrait = id >= Menu::ID_MiddlePortrait;
        const auto info =
            Menu::GetDisplayInfo(id, {0, 0, portrait ? 169 : 240, 100}, offScreen, portrait ? Portrait : Landscape);
        EXPECT_EQ(info.value()._Data, placement) << "preset " << id << ", off-screen columns " << offScreen;
    }
    // The custom ids have no preset placement, so the result is empty.
    EXPECT_FALSE(Menu::GetDisplayInfo(Menu::ID_CustomLandscape, {}, false, Landscape));
    EXPECT_FALSE(Menu::GetDisplayInfo(Menu::ID_CustomPortrait, {}, false, Portrait));
}

TEST(DisplayCalculation, TheHeightIsLimitedAfterTheWidthIsTakenFromIt) {
    struct Case {
        DisplayData placement;
        bool offScreen;
        DisplayDirection direction;
        engine::Vec2 size;
    };
    // Size 500 has an unlimited height of 2240, which gives the width 3040; only then is the
    // height cut to 1080, or to 1920 in portrait. Size 10 is raised to the minimum of 320 by 224.
    for (const auto& [placement, offScreen, direction, size] : {
             Case{{0, 0, 100, 100}, false, Landscape, {608, 448}},
             Case{{0, 0, 100, 100}, true, Landscape, {640, 448}},
             Case{{0, 0, 500, 100}, false, DisplayDirection::LandScapeUpsideDown, {3040, 1080}},
             Case{{0, 0, 500, 100}, false, DisplayDirection::PrtraitUpsideDown, {3040, 1920}},
             Case{{0, 0, 10, 100}, false, Portrait, {320, 224}},
         }) {
        const auto [width, height] = Rules::GetDisplayWidthAndHeight(placement, offScreen, direction);
        EXPECT_FLOAT_EQ(width, size.x);
        EXPECT_FLOAT_EQ(height, size.y);
    }
}

TEST(DisplayCalculation, StepsStopAtTheLimits) {
    struct Case {
        const char* picture;
        Rules::StepRule rule;
        DisplayData placement;
        bool down;
        bool up;
    };
    // A placement beyond a limit may step back but not further out: at 900 only down is allowed.
    // At `INT_MAX` a step up must be refused rather than overflow. Size 50 is 224 high and ratio
    // 50 makes 304 wide, so neither may shrink.
    for (const auto& [picture, rule, placement, down, up] : {
             Case{"as wide as the canvas", Rules::SetPositionX, {0, 0, 200, 200}, false, false},
             Case{"as high as the canvas", Rules::SetPositionY, {0, 0, 242, 100}, false, false},
             Case{"out on the right", Rules::SetPositionX, {900, 0, 100, 100}, true, false},
             Case{"out at the bottom", Rules::SetPositionY, {0, -500, 100, 100}, false, true},
             Case{"at the end of the numbers", Rules::SetPositionX, {INT_MAX, 0, 100, 100}, true, false},
             Case{"lowest", Rules::SetSize, {0, 0, 50, 200}, false, true},
             Case{"narrowest", Rules::SetSize, {0, 0, 100, 50}, false, true},
             Case{"highest", Rules::SetSize, {0, 0, 242, 100}, true, false},
             Case{"narrowest", Rules::SetRatio, {0, 0, 100, 50}, false, true},
             Case{"out on the right", Rules::SetRatio, {900, 0, 100, 100}, true, false},
         }) {
        EXPECT_EQ(rule(false, placement, false, true, Landscape), down) << picture;
        EXPECT_EQ(rule(true, placement, false, true, Landscape), up) << picture;
    }
}

}  // namespace
}  // namespace QX_Framework

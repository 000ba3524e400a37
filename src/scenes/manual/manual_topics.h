/*
 * Holds the topics of the manual's pages as constant arrays, one array for each run of topics that
 * is added in one go. An entry gives the lead drawn at its left, then its text, then an optional
 * heading id; without that id the text must carry its heading in its first line.
 * ManualSheet::AddTopics turns an array into blocks in the order written here. The arrays have
 * static storage, which the page builders rely on when they keep spans of them.
 */
#pragma once

#include "localisation/text_ids.h"
#include "scenes/manual/manual_sheet.h"

/// What the manual's pages say, in both orientations.
namespace QX_Application::scenes::topics {

using M = ManualText;
using T = QX_Framework::TLocalizeText;
using Icon = Topic::Icon;
using Button = Topic::Button;
using Thumbnail = Topic::Thumbnail;
using Number = Topic::Number;

// A number that also appears on the page's figure. Measure x and y on the 320 x 224 frame,
// whatever size the figure is shown at, and use it just for pages that have a figure.
constexpr Number Marker(int number, float x, float y) {
    return {number, engine::Vec2(x, y)};
}

// These numbers have no spot, so they count the steps in the column and put no marker on the
// figure.
inline constexpr Topic GettingStarted[]{
    {Number{1}, M::ChooseMode},
    {Number{2}, M::AddCredit},
    {Number{3}, M::PressStart},
    {Icon{"globe"}, M::SignIn, T::MenuItem5},
};

inline constexpr Topic Controls[]{
    {Icon{"swap"}, M::ChangeButtons, T::CaptionButtonSetting},
    {Icon{"keyboard"}, M::Keyboard},
    {Icon{"gamepad"}, M::Controllers},
};

// The button numbers choose the icon to load and are not positions in the list.
inline constexpr Topic Riding[]{
    {Button{6}, M::Steering, T::BSetItemStick},
    {Button{3}, M::Throttle, T::ManualControlsButtonA},
    {Button{2}, M::Brakes, T::ManualControlsButtonB},
    {Button{0}, M::Turbo, T::ManualControlsButtonC},
};

inline constexpr Topic HowToPlay[]{
    {Icon{"play"}, M::RaceTheClock},
    {Icon{"plus"}, M::Checkpoints},
    {Icon{"swap"}, M::Overtaking},
    {Icon{"trophy"}, M::Goal},
};

// This page has no figure, so each topic brings its own picture.
inline constexpr Topic RiderStatus[]{
    {Thumbnail{"boosting"}, M::Boosting},
    {Thumbnail{"off_road"}, M::OffRoad},
    {Thumbnail{"bumped"}, M::Bumped},
    {Thumbnail{"crashed"}, M::Crashed},
};

// The spots belong to the picture this page is registered with, so a new picture needs new spots.
// Marker 4 at x = 160 stands at 160 / 320 = 0.5, the middle of the frame.
inline constexpr Topic Instruments[]{
    {Marker(1, 102, 11), M::Score}, {Marker(2, 104, 34), M::Stage}, {Marker(3, 28, 56), M::Chain},
    {Marker(4, 160, 36), M::Time},  {Marker(5, 215, 13), M::Speed}, {Marker(6, 248, 46), M::TurboGauge},
};

inline constexpr Topic OnTheRoad[]{
    {Thumbnail{"rival"}, M::Rivals},
    {Thumbnail{"truck"}, M::Trucks},
    {Thumbnail{"barrier"}, M::Barriers},
    {Thumbnail{"gate"}, M::Gates},
};

// Both markers share x = 24 and so stand in one line, at 0.60 and 0.10 of the figure's height from
// the bottom.
inline constexpr Topic TwoPlayers[]{
    {Marker(1, 24, 90), M::PlayerOne},
    {Marker(2, 24, 202), M::PlayerTwo},
    {Icon{"gamepad"}, M::Joining},
};

// The first topic takes its heading from the text table, while the other two take it from the
// first line of their text.
inline constexpr Topic OutOfTime[]{
    {Marker(1, 52, 65), M::Continue, T::GSetItem2},
    {Marker(2, 104, 99), M::Credits},
    {Thumbnail{"best_riders"}, M::BestRiders},
};

inline constexpr Topic TuneUp[]{
    {Thumbnail{"cell"}, M::Cells},
    {Thumbnail{"gem"}, M::Gems},
    {Thumbnail{"close_pass"}, M::ClosePasses},
};

// The two middle topics take both text and heading from the text table, the outer two from the
// manual's own texts.
inline constexpr Topic Modes[]{
    {Icon{"play"}, M::OriginalMode},
    {Icon{"crown"}, T::TitleGuideMessageHiScore, T::TitleGameModeHiScore},
    {Icon{"medal"}, T::TitleGuideMessageTarvosk, T::TitleGameModeTarvosk},
    {Icon{"exclamation"}, M::ScoreRules},
};

inline constexpr Topic OptionMenu[]{
    {Button{14}, M::OpenMenu},
    {Icon{"play"}, T::MenuItemExp1, T::MenuItem1},
    {Icon{"save"}, T::MenuItemExp2, T::MenuItem2},
    {Icon{"sliders"}, T::MenuItemExp3, T::MenuItem3},
    {Icon{"book"}, T::MenuItemExp4, T::MenuItem4},
    {Icon{"globe"}, T::MenuItemExp5, T::MenuItem5},
    {Icon{"reset"}, T::MenuItemExp6, T::MenuItem6},
    {Icon{"trash"}, T::MenuItemExp7, T::MenuItem7},
    {Icon{"reset"}, T::MenuItemExp9, T::MenuItem9},
    {Icon{"home"}, T::MenuItemExp8, T::MenuItem8},
};

// Arrays of one, because AddTopics takes a span. They are kept apart so that the support page can
// put a link after each.
inline constexpr Topic Support[]{{Icon{"person"}, M::GetHelp}};
inline constexpr Topic Maker[]{{Icon{"globe"}, M::MakerSite}};

}  // namespace QX_Application::scenes::topics

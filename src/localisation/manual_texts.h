#pragma once

#include <string>

namespace QX_Application {

/// The rows of `manual_texts.inc`, page by page.
enum class ManualText {
    // The window
    TapToStart,

    // Getting started
    ChooseMode,
    AddCredit,
    PressStart,
    SignIn,
    AccountLink,

    // Controls
    PadColumn,
    ActionColumn,
    KeyColumn,
    StartKeys,
    PauseKeys,
    ArrowKeys,
    ChangeButtons,
    Keyboard,
    Controllers,

    // Riding the bike
    Steering,
    Throttle,
    Brakes,
    Turbo,

    // How to play
    RaceTheClock,
    Checkpoints,
    Overtaking,
    Goal,

    // Rider status
    Boosting,
    OffRoad,
    Bumped,
    Crashed,

    // Game screen 1: the instruments
    Score,
    Stage,
    Chain,
    Time,
    Speed,
    TurboGauge,

    // Game screen 2: on the road
    Rivals,
    Trucks,
    Barriers,
    Gates,

    // Game screen 3: two players
    PlayerOne,
    PlayerTwo,
    Joining,

    // Game screen 4: out of time
    Continue,
    Credits,
    BestRiders,

    // Bike tune-up
    Cells,
    Gems,
    ClosePasses,

    // Game modes
    OriginalMode,
    ScoreRules,

    // The OPTION menu
    OpenMenu,

    // Support
    GetHelp,
    MakerSite,
    SupportLink,
    MakerLink,
};

/// The text in the current language.
std::string GetManualText(ManualText id);

}  // namespace QX_Application

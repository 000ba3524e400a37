/*
 * Runs the machine around the race, one frame for each call of Step. With nobody playing, the
 * screens go from Title to Demo to Ranking and back, over one automatic ride. A paid start leads
 * through the optional Story and HowTo cards to Countdown, Race and Result, then to Ranking.
 * Screens time themselves by screenFrames and players by seatFrames. Coins and new players are
 * handled before the screen's own step, and the buttons are remembered last.
 */
#include "standin/game/cabinet.h"

#include "standin/game/autopilot.h"
#include "standin/game/course.h"
#include "standin/game/riding.h"
#include "standin/game/settings.h"
#include "standin/game/traffic.h"

namespace standin {
namespace {

constexpr int BootFrames = 8;
constexpr int TitleFrames = 12 * Second;
constexpr int DemoFrames = 18 * Second;
constexpr int RankingFrames = 7 * Second;
constexpr int CardFrames = 8 * Second;
constexpr int ResultFrames = 5 * Second;
constexpr int FarewellFrames = 2 * Second;
constexpr int GuardFrames = Second / 3;  // a button that is being hammered skips nothing unseen
constexpr int HurryFrames = 10 * Second;
constexpr int GridX = 220;
constexpr int ActionButtons = MORVANE_P1_BUTTONA | MORVANE_P1_BUTTONB | MORVANE_P1_BUTTONC;

int ButtonsOf(std::uint32_t word, int player) {
    // Moves the player's bits down to the first player's place, so the P1 constants serve both
    // players.
    return static_cast<int>(word >> (player * MORVANE_P1TOP2_SHIFTBIT)) & MORVANT_P1_BUTTON_MASK;
}

bool Pressed(const State& state, int player, int buttons) {
    // Only buttons that were up in the last frame count, so holding one down acts once.
    return (ButtonsOf(state.buttons & ~state.previousButtons, player) & buttons) != 0;
}

void Show(State& state, Screen screen) {
    // The timeouts count from this reset, so showing the current screen again starts its time
    // afresh.
    state.screen = screen;
    state.screenFrames = 0;
}

void TakeCoins(State& state) {
    const bool service = (state.buttons & ~state.previousButtons & MORVANE_SW_SERVICE) != 0;
    const int coins = Pressed(state, 0, MORVANE_P1_COIN) + Pressed(state, 1, MORVANE_P1_COIN) + service;
    // Free play ignores coins altogether, without a sound.
    if (coins == 0 || Settings(state.memory).freePlay) return;
    state.credits = std::min(state.credits + coins, MaxCredits);
    state.Play(Cue::Coin);
    if (state.IsAttracting()) Show(state, Screen::Title);
    for (Rider& rider : state.riders) {
        // A coin gives everyone who is deciding whether to continue the full time again.
        if (rider.seat == Seat::Continue) rider.seatFrames = 0;
    }
}

/// Spends a credit if the player presses start and can pay.
bool Starts(State& state, int player) {
    if (!Pressed(state, player, MORVANE_P1_START)) return false;
    if (!Settings(state.memory).freePlay) {
        if (state.credits == 0) return false;
        --state.credits;
    }
    state.Play(Cue::Start);
    return true;
}

/// Each demonstration shows the next stage.
void BeginDemo(State& state, Screen screen) {
    const int z = state.demoCount * StageLength + 2 * SectionLength;
    // The count runs from 0 to StageCount - 2, so no demonstration begins in the last stage, where
    // the goal would cut it short.
    state.demoCount = (state.demoCount + 1) % (StageCount - 1);
    state.riders = {};
    Mount(state.riders[0], z, 0, Settings(state.memory).playFrames);
    // Mount resets the whole rider, so the speed has to be set after it.
    state.riders[0].speed = TopSpeed;
    FormGrid(state, z + SectionLength / 2);
    Show(state, screen);
}

void ShowHowTo(State& state) {
    Show(state, Settings(state.memory).howTo ? Screen::HowTo : Screen::Countdown);
}

void BeginGame(State& state) {
    state.finished = state.raceBegun = state.bestOfGame = state.dice = 0;
    // Taken before the game adds its own scores, so the mark to beat stays put while the table
    // changes.
    state.recordToBeat = state.memory.table.front().score;
    for (Ranking& entry : state.memory.table) entry.fresh = 0;
    state.riders = {};
    FormGrid(state, StartZ);
    if (Settings(state.memory).story) return Show(state, Screen::Story);
    ShowHowTo(state);
}

/// Starts a game, or puts a second player on the road beside the first.
void SeatNewcomers(State& state) {
    for (int player = 0; player < PlayerCount; ++player) {
        Rider& rider = state.riders[player];
        Rider& other = state.riders[1 - player];
        // Worked out anew for each player. If both press start in one frame, the first begins the
        // game and the second joins it, each for a credit.
        const bool idle = state.IsAttracting() || state.screen == Screen::Result;
        const bool mayJoin = !rider.IsSeated() && other.IsPlaying() && other.z < GoalZ;
        if (!(idle || mayJoin) || !Starts(state, player)) continue;

        // Must come before Mount, because it clears both riders.
        if (idle) BeginGame(state);
        const int side = player == 0 ? -GridX : GridX;
        Mount(rider, idle ? StartZ : other.z, idle ? 0 : side, Settings(state.memory).playFrames);
        if (state.raceBegun) {
            rider.speed = other.speed;
            // In a running race the newcomer appears beside the other bike at its speed, and the
            // shield covers the first two seconds.
            rider.shieldFrames = 2 * Second;
        } else if (!idle) {
            // Before the race the two line up evenly: when the second player joins, the bikes
            // stand at -220 and 220.
            other.x = -side;
        }
    }
}

void StepAttract(State& state) {
    Rider& rider = state.riders[0];
    rider.controls = Autopilot(state, rider);
    Ride(state, rider);
    CountDown(rider.clock);
    StepTraffic(state);
    // Credits can hold the title screen indefinitely, so the ride starts again on another stage
    // before the goal comes into sight.
    if (rider.z >= GoalZ - SightLength) BeginDemo(state, state.screen);
}

void StepTitle(State& state) {
    StepAttract(state);
    if (state.screenFrames >= TitleFrames && state.credits == 0) BeginDemo(state, Screen::Demo);
}

bool IsCardDone(const State& state) {
    const auto skips = [&](int player) {
        // seatFrames is still 0 in the frame that seats a player, so the press that joins the game
        // does not also skip the card. An empty seat cannot skip either.
        return state.riders[player].seatFrames > 0 && Pressed(state, player, ActionButtons | MORVANE_P1_START);
    };
    return state.screenFrames >= CardFrames || (state.screenFrames >= GuardFrames && (skips(0) || skips(1)));
}

void StepCountdown(State& state) {
    // The bikes stand still because Ride is not called, but the controls are passed on so that the
    // engines answer the throttle.
    for (int player = 0; player < PlayerCount; ++player)
        state.riders[player].controls = ButtonsOf(state.buttons, player);
    if (state.screenFrames < CountdownFrames) {
        // The remainder is 1 because the countdown may first be stepped at frame 0 or at frame 1,
        // depending on the screen before it. Either way it beeps three times.
        if (state.screenFrames % Second == 1) state.Play(Cue::Beep);
        return;
    }
    for (Rider& rider : state.riders) rider.Announce(Notice::Go);
    state.raceBegun = 1;
    state.Play(Cue::Go);
    Show(state, Screen::Race);
}

void EnterRanking(State& state, int player) {
    const Rider& rider = state.riders[player];
    ScoreTable& table = state.memory.table;
    // Only a strictly lower entry gives way, so an equal score ranks below the older one. In a
    // table of 900, 700, 500 a new 700 takes third place and pushes the 500 out.
    const auto place = std::ranges::find_if(table, [&](const Ranking& entry) { return rider.score > entry.score; });
    if (place == table.end()) return;
    std::shift_right(place, table.end(), 1);
    *place = {.score = rider.score, .stage = rider.z / StageLength, .player = player + 1, .fresh = 1};
}

void RunClock(State& state, Rider& rider) {
    CountDown(rider.clock);
    if (rider.clock == 0) {
        rider.Become(Settings(state.memory).AllowsContinue(rider.continuesUsed) ? Seat::Continue : Seat::TimeUp);
        // Sounds whether or not a continue is offered. Zero is tested first, so the last beep
        // comes with one second left.
        state.Play(Cue::TimeUp);
    } else if (rider.clock <= HurryFrames && rider.clock % Second == 0) {
        state.Play(Cue::Beep);
    }
}

void OfferContinue(State& state, int player) {
    Rider& rider = state.riders[player];
    if (Starts(state, player)) {
        rider.Become(Seat::Riding);
        rider.continuesUsed = std::min(rider.continuesUsed + 1, MaxCredits);
        rider.clock = Settings(state.memory).continueFrames;
        rider.turbo = FullTurbo;
        rider.shieldFrames = 2 * Second;
        rider.Announce(Notice::Go);
        return;
    }
    // Each press takes a second off the wait, but not during the first second, when the player may
    // still be braking.
    if (rider.seatFrames > Second && Pressed(state, player, MORVANE_P1_BUTTONB)) rider.seatFrames += Second;
    if (rider.seatFrames >= ContinueFrames) rider.Become(Seat::TimeUp);
}

void StepPlayer(State& state, int player) {
    Rider& rider = state.riders[player];
    // Read before Ride, which can end the game at the goal. Comparing before and after enters the
    // score once, in the frame where play ends.
    const bool wasPlaying = rider.IsPlaying();
    // Only a bike that is racing may cross a line, so one that has run out of time stops short of the next.
    const int line = (rider.z / StageLength + 1) * StageLength;
    rider.controls = ButtonsOf(state.buttons, player);
    Ride(state, rider);
    if (rider.seat == Seat::Riding) {
        // Runs after Ride, so a checkpoint reached in the last frame adds its time before the
        // clock is tested.
        RunClock(state, rider);
    } else if (rider.seat != Seat::Goal) {
        rider.z = std::min(rider.z, line - 1);
        if (rider.seat == Seat::Continue) OfferContinue(state, player);
    }
    if (wasPlaying && !rider.IsPlaying()) EnterRanking(state, player);
}

void StepRace(State& state) {
    for (int player = 0; player < PlayerCount; ++player) {
        if (state.riders[player].IsSeated()) StepPlayer(state, player);
    }
    StepTraffic(state);
    for (const Rider& rider : state.riders) state.bestOfGame = std::max(state.bestOfGame, rider.score);

    const auto isDone = [](const Rider& rider) {
        // Whoever has finished gets two seconds on the road before the result, and the race waits
        // for the slower player.
        return !rider.IsSeated() || (!rider.IsPlaying() && rider.seatFrames >= FarewellFrames);
    };
    if (std::ranges::all_of(state.riders, isDone)) {
        state.finished = 1;
        Show(state, Screen::Result);
    }
}

void StepScreen(State& state) {
    const auto after = [&](int frames) { return state.screenFrames >= frames; };
    switch (state.screen) {
    case Screen::Boot:
        if (after(BootFrames)) BeginDemo(state, Screen::Title);
        return;
    case Screen::Title:
        return StepTitle(state);
    case Screen::Demo:
        // Show keeps the ride going behind the score table, while BeginDemo would move it to
        // another stage.
        return after(DemoFrames) ? Show(state, Screen::Ranking) : StepAttract(state);
    case Screen::Ranking:
        return after(RankingFrames) ? BeginDemo(state, Screen::Title) : StepAttract(state);
    case Screen::Story:
        if (IsCardDone(state)) ShowHowTo(state);
        return;
    case Screen::HowTo:
        if (IsCardDone(state)) Show(state, Screen::Countdown);
        return;
    case Screen::Countdown:
        return StepCountdown(state);
    case Screen::Race:
        return StepRace(state);
    case Screen::Result:
    case Screen::Count:
        if (after(ResultFrames)) BeginDemo(state, Screen::Ranking);
        return;
    }
}

}  // namespace

void Step(State& state) {
    // Wrapping keeps the counters from overflowing on a machine that is never switched off.
    for (int* frames : {&state.frame, &state.screenFrames}) *frames = (*frames + 1) % FrameWrap;
    for (Rider& rider : state.riders) {
        if (rider.IsSeated()) rider.seatFrames = (rider.seatFrames + 1) % FrameWrap;
    }
    if (state.screen == Screen::Boot) return StepScreen(state);
    TakeCoins(state);
    SeatNewcomers(state);
    StepScreen(state);
    // Must stay last: Pressed compares against this throughout the frame.
    state.previousButtons = state.buttons;
}

MORVANE_STATUS StatusOf(const State& state) {
    constexpr std::array BySeat{MORVANE_STATUS_NOPLAY, MORVANE_STATUS_PLAYING, MORVANE_STATUS_CONTINUE,
                                MORVANE_STATUS_GAMEOVER, MORVANE_STATUS_GAMEOVER};
    MORVANE_STATUS status{};
    if (state.IsAttracting()) return status;
    for (int player = 0; player < PlayerCount; ++player) {
        // The array follows the order of Seat, so a new seat needs an entry in the same place.
        status.status[player] = At(BySeat, state.riders[player].seat);
        status.score[player] = ToBcd(state.riders[player].score);
    }
    return status;
}

}  // namespace standin

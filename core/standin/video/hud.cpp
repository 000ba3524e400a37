/*
 * Lays a rider's readings over the view and puts at most one kind of message in its middle.
 * DrawHud draws the progress and the instruments first, then picks the message from the screen,
 * the rider's seat and the notice, in that order of precedence. The layout depends on the canvas:
 * one with the full Height gets larger headlines and a lower message than a shorter band. All
 * blinking and counting down is derived from counters in the state, and nothing here changes them.
 */
#include "standin/video/hud.h"

#include "standin/game/cabinet.h"
#include "standin/game/course.h"
#include "standin/game/settings.h"
#include "standin/video/scenery.h"
#include "standin/video/text.h"

namespace standin {
namespace {

// The program may hide eight columns on each side.
constexpr int Left = 16;
constexpr int Right = Width - 16;
constexpr int GaugeCells = 12;
constexpr int GaugePitch = 6;
// The last cell starts at Right - 7 and is five wide at its foot, so it ends two pixels short of
// Right.
constexpr int GaugeLeft = Right - GaugeCells * GaugePitch - 1;

// `value` and `full` share a unit, and the lit cells run in colour from `from` towards `to`.
void DrawGauge(Canvas canvas, int y, int value, int full, Color from, Color to) {
    canvas.Plate(GaugeLeft - 2, y - 1, GaugeCells * GaugePitch + 2, 7, {Night, 170});
    for (int cell = 0; cell < GaugeCells; ++cell) {
        // A cell lights once more than a quarter of its share is filled. With `full` at 1200 a
        // cell stands for 100: the first lights above 25, the last above 1125, and an empty gauge
        // lights none.
        const bool on = value * GaugeCells > cell * full + full / 4;
        canvas.Plate(GaugeLeft + cell * GaugePitch, y, GaugePitch - 1, 5,
                     on ? Mix(from, to, cell * Opaque / GaugeCells) : Slate);
    }
}

void DrawInstruments(Canvas canvas, const State& state, const Rider& rider) {
    Write(canvas, Right - 35, 6, Line().Add(rider.speed / SpeedUnit), {.align = Align::Right});
    Write(canvas, Right, 6, U"KM/H", {Grey, Align::Right});
    DrawGauge(canvas, 17, rider.speed, TurboSpeed, Gold, Pink);
    // While boosting, both ends of the blend turn white for four frames in every eight, so all lit
    // cells flash together.
    const bool flashing = rider.boostFrames > 0 && state.frame / 4 % 2 == 0;
    DrawGauge(canvas, 26, rider.turbo, FullTurbo, flashing ? White : Cyan, flashing ? White : Mix(Cyan, White, 120));
    if (canvas.Rows() == Height) Write(canvas, Right, 35, U"TURBO", {Cyan, Align::Right});

    // Rounded up, so 0:00 appears only when the clock is really at zero.
    const int seconds = (rider.clock + Second - 1) / Second;
    // In the last ten seconds the colour is pink while the upper half of a second is left and gold
    // in the lower half.
    const Color color = seconds <= 10 && rider.clock % Second >= Second / 2 ? Pink : Gold;
    Write(canvas, Middle, 6, Line().Add(seconds / 60).Add(U":").Add(seconds % 60, 2), {.color = color, .scale = 2});
}

void DrawProgress(Canvas canvas, const Rider& rider, int player) {
    constexpr int Length = 72;
    Write(canvas, Left, 6, Line().Add(player + 1).Add(U"P"), {PlayerColor(player), Align::Left});
    Write(canvas, Left + 24, 6, Line().Add(rider.score, 6), {.align = Align::Left});
    Write(canvas, Left, 17, Line().Add(U"STAGE ").Add(StageAt(rider.z) + 1), {Grey, Align::Left});
    // The limit holds the bar at full length if the rider is beyond the end of the stage that
    // StageAt gives. A quarter of a stage makes 18 of the 72 pixels.
    const int done = std::min(rider.z - StageAt(rider.z) * StageLength, StageLength) * Length / StageLength;
    canvas.Box(Left, 28, Length, 2, Slate);
    canvas.Box(Left, 28, done, 2, PlayerColor(player));
    canvas.Box(Left + Length, 26, 2, 6, Gold);
    canvas.Box(Left + done, 27, 2, 4, White);
    if (rider.chain > 1) Write(canvas, Left, 35, Line().Add(U"CHAIN x").Add(rider.chain), {Gold, Align::Left});
}

void Headline(Canvas canvas, int y, std::u32string_view text, Color color) {
    Write(canvas, Middle, y, text, {.color = color, .scale = canvas.Rows() == Height ? 3 : 2});
}

void DrawNotice(Canvas canvas, const Rider& rider, int y) {
    // Grows as `noticeFrames` falls. The greeting and the close pass use it to vanish early, while
    // a checkpoint stays until `noticeFrames` is zero.
    const int age = NoticeFrames - rider.noticeFrames;
    if (rider.noticeFrames == 0) return;
    if (rider.notice == Notice::Go && age < Second) {
        Headline(canvas, y, U"GO!", Lime);
    } else if (rider.notice == Notice::Close && age < Second * 2 / 3) {
        // Starts eight pixels low and rises one pixel a frame until it rests at `y`.
        Write(canvas, Middle, y + 8 - std::min(age, 8), Line().Add(U"CLOSE! +").Add(rider.noticeValue), {Gold});
    } else if (rider.notice == Notice::Checkpoint) {
        Write(canvas, Middle, y, Line().Add(U"TIME +").Add(rider.noticeValue),
              {.color = age / 6 % 2 ? Lime : Gold, .scale = 2});
        Write(canvas, Middle, y + 20, SceneryOf(StageAt(rider.z)).name);
    }
}

void DrawContinue(Canvas canvas, const State& state, const Rider& rider, int y) {
    canvas.Box(0, y - 6, Width, 62, {Night, 170});
    // Taking one frame off keeps the full number from flashing up for a single frame: a wait of
    // ten seconds starts at 9 and shows 0 through its last second.
    const int left = std::max(ContinueFrames - 1 - rider.seatFrames, 0) / Second;
    Write(canvas, Middle, y + 2, Line().Add(U"CONTINUE? ").Add(left), {.color = Gold, .scale = 2});
    DrawStartPrompt(canvas, state, y + 26);
    DrawCredits(canvas, state, y + 40);
}

}  // namespace

void DrawHud(Canvas canvas, const State& state, int player) {
    const Rider& rider = state.riders[player];
    DrawProgress(canvas, rider, player);
    DrawInstruments(canvas, state, rider);

    const int y = canvas.Rows() == Height ? 56 : 44;
    if (state.screen == Screen::Countdown) {
        // Unlike the continue count, this one ends on 1: a countdown of three seconds shows 3, 2
        // and 1, each for a second, and the limit keeps it at 1 afterwards.
        Headline(canvas, y, Line().Add(std::max(CountdownFrames - 1 - state.screenFrames, 0) / Second + 1), Gold);
        Write(canvas, Middle, y - 14, SceneryOf(0).name);
    } else if (rider.seat == Seat::Continue) {
        DrawContinue(canvas, state, rider, y);
    } else if (rider.seat == Seat::TimeUp) {
        Headline(canvas, y, U"TIME UP", Pink);
    } else if (rider.seat == Seat::Goal) {
        Headline(canvas, y, U"GOAL!", Gold);
    } else {
        DrawNotice(canvas, rider, y);
    }
}

void DrawStartPrompt(Canvas canvas, const State& state, int y) {
    // Visible for the first three quarters of each second. It follows the running frame count, so
    // the blink does not restart with a new screen.
    if (state.frame % Second >= Second * 3 / 4) return;
    const bool paid = state.credits > 0 || Settings(state.memory).freePlay;
    Write(canvas, Middle, y, paid ? U"PRESS START" : U"INSERT COIN", {paid ? Lime : White});
}

// Draws nothing in free play.
void DrawCredits(Canvas canvas, const State& state, int y) {
    if (!Settings(state.memory).freePlay) Write(canvas, Middle, y, Line().Add(U"CREDIT ").Add(state.credits), {Grey});
}

}  // namespace standin

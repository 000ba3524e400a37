/*
 * Chooses what a frame consists of by the current screen and layers it from back to front: the
 * world, then the card or the instruments, then the invitation to play. The canvases are views of
 * the same pixels, so each layer simply paints over the last.
 */
#include "standin/video/picture.h"

#include "standin/video/cards.h"
#include "standin/video/hud.h"
#include "standin/video/logo.h"
#include "standin/video/text.h"
#include "standin/video/world.h"

namespace standin {
namespace {

// Gives 1 even if nobody is seated, so the screens without a race still have a rider for the
// camera to follow.
int FirstPlayer(const State& state) {
    return state.riders[0].IsSeated() ? 0 : 1;
}

void DrawView(Canvas canvas, const State& state, int player) {
    DrawWorld(canvas, state, player);
    DrawHud(canvas, state, player);
}

void DrawRace(Canvas canvas, const State& state) {
    // The frame is split only when every seat is taken; otherwise the one view fills it.
    if (!std::ranges::all_of(state.riders, &Rider::IsSeated)) return DrawView(canvas, state, FirstPlayer(state));
    for (int player = 0; player < PlayerCount; ++player) {
        // Each band has its own origin and clipping, so both views are drawn as if from row 0 and
        // cannot spill into each other.
        DrawView(canvas.Band(player * Height / 2, Height / 2), state, player);
    }
    // Drawn last, over the seam, since either view would paint over it.
    canvas.Box(0, Height / 2 - 1, Width, 2, Black);
}

void DrawTitle(Canvas canvas, const State& state) {
    Write(canvas, Middle, 6, Line().Add(U"RECORD ").Add(state.HiScore(), 6), {Gold});
    DrawLogo(canvas, 58);
    canvas.Plate(88, 66, 140, 13, {Night, 190});
    Write(canvas, Middle, 69, U"NIGHT ROAD RACE", {Cyan});
}

// Only the prompt moves with `y`; the credits keep to the foot of the frame.
void DrawInvitation(Canvas canvas, const State& state, int y) {
    canvas.Plate(104, y - 4, 108, 15, {Night, 200});
    DrawStartPrompt(canvas, state, y);
    DrawCredits(canvas, state, Height - 9);
}

}  // namespace

void DrawPicture(const State& state, Pixels& pixels) {
    const Canvas canvas(pixels);
    // The world must come first, as the cards are partly translucent and leave the road visible
    // around them.
    const auto overRoad = [&](auto drawCard) {
        DrawWorld(canvas, state, FirstPlayer(state));
        drawCard(canvas, state);
    };
    switch (state.screen) {
    case Screen::Boot:
    case Screen::Count:
        // No world is drawn on these screens, so without the fill the previous picture would stay.
        return pixels.fill(Black);
    case Screen::Title:
        overRoad(DrawTitle);
        return DrawInvitation(canvas, state, 124);
    case Screen::Demo:
        DrawRace(canvas, state);
        return DrawInvitation(canvas, state, 86);
    case Screen::Ranking:
        overRoad(DrawRanking);
        return DrawInvitation(canvas, state, 186);
    case Screen::Story:
        return overRoad(DrawStory);
    case Screen::HowTo:
        return overRoad(DrawHowTo);
    case Screen::Countdown:
    case Screen::Race:
        return DrawRace(canvas, state);
    case Screen::Result:
        return overRoad(DrawResult);
    }
}

}  // namespace standin

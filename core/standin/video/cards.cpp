/*
 * Paints each card in a fixed order: the translucent panel with its title first, then text and
 * small pictures over it, since later drawing covers earlier. Story and how-to texts come from one
 * of two wordings, picked from the settings in the state's memory, while the result and ranking
 * cards are in English only. Nothing is kept between frames: typing, blinking and the appearance
 * of rows are worked out from the state's frame counters, so the same state gives the same card.
 */
#include "standin/video/cards.h"

#include "standin/game/course.h"
#include "standin/game/settings.h"
#include "standin/video/road_shapes.h"
#include "standin/video/text.h"

namespace standin {
namespace {

using Text = std::u32string_view;

// The arrays are matched by position: `controls` follows the order of `Keys` in DrawHowTo, and
// `hints` the pictures drawn beside them there.
struct Wording {
    Text storyTitle;
    std::array<Text, 4> story;
    Text howToTitle;
    std::array<Text, 4> controls;
    std::array<Text, 3> hints;
};

constexpr Wording English{
    U"STORY",
    {U"THE SUN IS GOING DOWN.", U"TEN STAGES OF OPEN ROAD", U"LIE BETWEEN YOU AND THE DAWN.", U"RACE THE NIGHT!"},
    U"HOW TO PLAY",
    {U"STEER", U"THROTTLE", U"BRAKES", U"TURBO"},
    {U"CHECKPOINTS ADD TIME", U"CLOSE PASSES CHARGE TURBO", U"SO DO GEMS AND CELLS"},
};

// DrawStory recognises this object by its address, so a copy of it would be typed at the English
// pace.
constexpr Wording Japanese{
    U"ストーリー",
    {U"ひが しずむ。", U"よあけまで 10ステージ。", U"だれよりも はやく", U"よるを かけぬけろ!"},
    U"あそびかた",
    {U"ハンドル", U"アクセル", U"ブレーキ", U"ターボ"},
    {U"チェックポイントで タイムが ふえる", U"ギリギリで ぬくと ターボが たまる", U"アイテムでも たまる"},
};

constexpr int PanelLeft = 24;
constexpr int PanelWidth = Width - 2 * PanelLeft;

// Returns a reference to one of the two constants, never a copy, because DrawStory compares
// addresses.
const Wording& WordingOf(const State& state) {
    return Settings(state.memory).japanese ? Japanese : English;
}

// Both edge lines lie inside `height`: the lower one takes the last row, `top + height - 1`. Only
// the background is translucent.
void DrawPanel(Canvas canvas, int top, int height, Text title, Color color) {
    canvas.Box(PanelLeft, top, PanelWidth, height, {Night, 216});
    canvas.Box(PanelLeft, top, PanelWidth, 1, Cyan);
    canvas.Box(PanelLeft, top + height - 1, PanelWidth, 1, Slate);
    canvas.Plate(PanelLeft + 12, top + 12, 4, 15, Pink);
    canvas.Plate(PanelLeft + PanelWidth - 20, top + 12, 4, 15, Pink);
    Write(canvas, Middle, top + 12, title, {.color = color, .scale = 2});
}

// `stage` counts from zero, so 2 reads "STAGE 3". From StageCount on, the whole course is done and
// "GOAL" replaces the number.
Line StageReached(int stage) {
    return stage >= StageCount ? Line().Add(U"GOAL") : Line().Add(U"STAGE ").Add(stage + 1);
}

}  // namespace

void DrawStory(Canvas canvas, const State& state) {
    const Wording& wording = WordingOf(state);
    DrawPanel(canvas, 18, 118, wording.storyTitle, Cyan);
    // Characters shown so far over all lines together, one for every two frames, or every four in
    // Japanese. English at frame 60 gives 30: the 22 of the first line and the first 8 of the
    // second, "TEN STAG".
    std::size_t typed = state.screenFrames / (&wording == &Japanese ? 4 : 2);
    int y = 60;
    for (const Text& line : wording.story) {
        // The address tells the last line apart, which needs `line` to be a reference into the
        // array.
        Write(canvas, PanelLeft + 20, y, line.substr(0, typed),
              {&line == &wording.story.back() ? Gold : White, Align::Left});
        // `typed` is unsigned, so taking off more than is left would wrap round and show all later
        // lines at once. At zero, the remaining lines come out empty.
        typed -= std::min(typed, line.size());
        y += 18;
    }
}

void DrawHowTo(Canvas canvas, const State& state) {
    constexpr std::array<std::pair<Text, Color>, 4> Keys{{{U"<>", White}, {U"A", Cyan}, {U"B", Pink}, {U"C", Gold}}};
    const Wording& wording = WordingOf(state);
    DrawPanel(canvas, 22, 176, wording.howToTitle, Cyan);
    for (int i = 0; i < std::ssize(Keys); ++i) {
        const auto [key, color] = Keys[i];
        // Two columns, filled row by row: entry 3 lands at x = 62 + 114 = 176 and y = 70 + 28 =
        // 98.
        const int x = 62 + i % 2 * 114;
        const int y = 70 + i / 2 * 28;
        canvas.Oval({x - 0.5f, y + 3.5f}, 11.5f, 11.5f, color);
        // The smaller dark disc leaves a ring 1.5 pixels wide of the key's colour.
        canvas.Oval({x - 0.5f, y + 3.5f}, 10, 10, Night);
        Write(canvas, x, y, key, {color});
        Write(canvas, x + 18, y, wording.controls[i], {.align = Align::Left});
    }
    canvas.Box(PanelLeft + 12, 121, PanelWidth - 24, 1, Slate);
    Draw(canvas, shapes::Gate, {.at = {50, 145}, .scale = 0.09f, .stretch = 0.6f, .tint = Gold});
    Draw(canvas, shapes::Bike, {.at = {50, 169}, .scale = 0.3f, .tint = Pink});
    Draw(canvas, shapes::Gem, {.at = {43, 190}, .scale = 0.4f});
    Draw(canvas, shapes::Cell, {.at = {57, 190}, .scale = 0.35f});
    for (int i = 0; i < std::ssize(wording.hints); ++i) {
        Write(canvas, 72, 133 + i * 22, wording.hints[i], {.align = Align::Left});
    }
}

void DrawResult(Canvas canvas, const State& state) {
    // One rider at the goal is enough for the winning title, even if the other ran out of time.
    const bool arrived = std::ranges::count(state.riders, Seat::Goal, &Rider::seat) > 0;
    DrawPanel(canvas, 52, 108, arrived ? U"YOU MADE IT!" : U"GAME OVER", arrived ? Gold : Pink);
    // Rows are 16 apart, so two start at 96 and 112, evenly about the 104 that a single row uses.
    int y = state.riders[0].IsSeated() && state.riders[1].IsSeated() ? 96 : 104;
    for (int player = 0; player < PlayerCount; ++player) {
        const Rider& rider = state.riders[player];
        if (!rider.IsSeated()) continue;
        Write(canvas, 64, y, Line().Add(player + 1).Add(U"P"), {PlayerColor(player), Align::Left});
        Write(canvas, 168, y, Line().Add(rider.score, 6), {.align = Align::Right});
        Write(canvas, 256, y, StageReached(rider.z / StageLength), {Grey, Align::Right});
        y += 16;
    }
    if (state.IsRecord()) {
        Write(canvas, Middle, 138, U"NEW RECORD!", {state.screenFrames / 8 % 2 == 0 ? Gold : White});
    } else {
        Write(canvas, Middle, 138, Line().Add(U"RECORD ").Add(state.HiScore(), 6), {Grey});
    }
}

void DrawRanking(Canvas canvas, const State& state) {
    constexpr std::array<Text, 5> Places{U"1ST", U"2ND", U"3RD", U"4TH", U"5TH"};
    DrawPanel(canvas, 24, 150, U"BEST RIDERS", Gold);
    // A row is added every six frames, the first at once and the fifth from frame 24 on.
    for (int i = 0; i < std::ssize(Places) && i * 6 <= state.screenFrames; ++i) {
        const Ranking& entry = state.memory.table[i];
        const int y = 68 + i * 21;
        const bool flashing = entry.fresh && state.frame / 16 % 2 == 0;
        canvas.Plate(38, y - 5, 238, 17, Rgb(flashing ? 0x23407A : 0x1B2750));
        Write(canvas, 50, y, Places[i], {i == 0 ? Gold : Grey, Align::Left});
        // `player` counts from one here and zero means no label, so the colour lookup takes one
        // off.
        if (entry.player > 0) Write(canvas, 96, y, Line().Add(entry.player).Add(U"P"), {PlayerColor(entry.player - 1)});
        Write(canvas, 184, y, Line().Add(entry.score, 6), {entry.fresh ? Gold : White, Align::Right});
        Write(canvas, 268, y, StageReached(entry.stage), {Grey, Align::Right});
    }
}

}  // namespace standin

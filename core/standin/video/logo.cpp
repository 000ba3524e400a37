/*
 * Builds the logo from slanted four-cornered strokes instead of a bitmap. The same list is painted
 * four times, each pass covering part of the one before: a dark shadow, a pink edge, the tinted
 * face and a white upper part. The order of the passes is what gives the letters their depth.
 */
#include "standin/video/logo.h"

namespace standin {
namespace {

constexpr float Tall = 34;
// Pixels to the right for each pixel up, so the tops sit 34 * 0.32 = 10.88 pixels right of the
// feet.
constexpr float Slant = 0.32f;
// Kept by hand for centring. The strokes reach 214 + 10 = 224, so a change to the letters calls
// for a new value here.
constexpr float LogoWidth = 226;

/// A stroke between two level ends; y points up.
struct Stroke {
    float bottomX;
    float bottom;
    float topX;
    float top;
    // Measured along the level, not across the stroke.
    float width = 9;
};

// A level bar is a short, wide stroke: Bar(37, 13, 22) covers x from 37 to 59 and y from 13 to 21.
constexpr Stroke Bar(float x, float bottom, float width, float height = 8) {
    return {x, bottom, x, bottom + height, width};
}

constexpr Stroke Stem(float x) {
    return {x, 0, x, Tall};
}

// clang-format off
constexpr Stroke Strokes[] = {
    {12, 0, 0, Tall}, {13, 0, 25, Tall},                                                        // V
    Stem(37), Bar(37, 0, 25), Bar(37, 13, 22), Bar(37, 26, 25),                                 // E
    Stem(66), Bar(66, 0, 24),                                                                   // L
    Stem(97), Bar(86, 26, 31),                                                                  // T
    Stem(121), Bar(121, 26, 22), Bar(121, 12, 22), {140, 30, 136, Tall}, Bar(140, 17, 9, 13),   // R
    {135, 12, 140, 17}, {141, 0, 133, 13},
    {153, 0, 165, Tall}, {178, 0, 166, Tall}, Bar(161, 6, 18, 7),                               // A
    {190, 0, 214, Tall, 10}, {214, 0, 190, Tall, 10},                                           // X
};
// clang-format on

void DrawStrokes(Canvas canvas, float left, float baseline, Color color) {
    // Strokes overlap where they join, which stays invisible only because the colour is opaque.
    for (const Stroke& stroke : Strokes) {
        const auto at = [&](float x, float y) { return Point{left + x + y * Slant, baseline - y}; };
        // Goes round the outline from the lower left, as Quad needs its corners in order.
        canvas.Quad({at(stroke.bottomX, stroke.bottom), at(stroke.bottomX + stroke.width, stroke.bottom),
                     at(stroke.topX + stroke.width, stroke.top), at(stroke.topX, stroke.top)},
                    color);
    }
}

}  // namespace

void DrawLogo(Canvas canvas, int baseline) {
    const float left = Middle - (LogoWidth + Tall * Slant) / 2 - 4;
    DrawStrokes(canvas, left + 4, baseline + 4, Night);
    DrawStrokes(canvas, left + 2, baseline + 2, Pink);
    DrawStrokes(canvas, left, baseline, Mix(White, Cyan, 70));
    // Cut off 13 rows above the baseline, so the lowest 13 rows keep the tinted face. With the
    // baseline at 58, white fills rows 24 to 44.
    DrawStrokes(canvas.Above(baseline - 13), left, baseline, White);
}

}  // namespace standin

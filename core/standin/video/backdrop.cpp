/*
 * Paints the sky from back to front: the gradient, the stars, the aurora, the sun or moon, then
 * two skyline layers that cover what lies behind. DrawBackdrop gathers canvas, colours, zoom and
 * scroll in one Sky, which the other functions read. Nothing is kept between frames: places and
 * looks come from Hash and Wave, so the same distance, zoom and frame give the same picture.
 */
#include "standin/video/backdrop.h"

#include <cmath>

#include "standin/game/course.h"
#include "standin/numbers.h"
#include "standin/video/scenery.h"

namespace standin {
namespace {

constexpr float PixelsPerHeading = 1 / 180.0f;

struct Sky {
    Canvas canvas;
    Palette palette;
    float zoom;
    float scroll;
    int frame;

    // Rows go in pairs of one colour. The upper half runs from zenith to sky, the lower from sky
    // to horizon, and the 5/4 gets there early: of 100 rows, row 90 already has the full horizon
    // colour.
    Color ColorAt(int y) const {
        const int depth = std::clamp(y / 2 * 2 * 2 * Opaque / canvas.Rows(), 0, 2 * Opaque);
        if (depth < Opaque) return Mix(palette.zenith, palette.sky, depth);
        return Mix(palette.sky, palette.horizon, std::min((depth - Opaque) * 5 / 4, Opaque));
    }
};

/// Where something at `x` is seen, on a sky that repeats every `period` pixels.
int Wrap(float x, int period) {
    // The remainder of a negative number is negative, hence the second step: -5 with a period of
    // 320 gives 315.
    return (static_cast<int>(std::floor(x)) % period + period) % period;
}

void DrawStars(const Sky& sky) {
    for (int star = 0; star < 70; ++star) {
        const int x = Wrap(Hash(star) % Width - sky.scroll / 2, Width);
        const int y = Hash(star + 100) % (sky.canvas.Rows() * 2 / 3);
        // Twinkles between 85 and 255 over 128 frames, each star out of step by its number, and
        // fades towards the horizon.
        const int shine = (170 + Wave(sky.frame * 2 + star * 37) / 3) * (sky.canvas.Rows() - y) / sky.canvas.Rows();
        sky.canvas.Row(y, x, x + 1, {White, shine});
        if (star % 14 != 0) continue;
        sky.canvas.Box(x - 1, y, 3, 1, {White, shine / 2});
        sky.canvas.Box(x, y - 1, 1, 3, {White, shine / 2});
    }
}

void DrawAurora(const Sky& sky, int strength) {
    for (int x = 0; x < Width; x += 4) {
        const int along = x + static_cast<int>(sky.scroll / 2);
        const int hem =
            ToPixel((56 + Wave(along + sky.frame / 3) / 26.0f + Wave(along * 3 - sky.frame / 2) / 60.0f) * sky.zoom);
        const int glow = (90 + Wave(along * 5 + sky.frame) / 8) * strength / Opaque;
        const int step = ToPixel(5 * sky.zoom);
        for (int band = 0; band < 6; ++band) {
            const Color color = Mix(Rgb(0x40FFB0), Rgb(0x8060FF), band * 44);
            sky.canvas.Box(x, hem - (band + 1) * step, 4, step, {color, glow * (6 - band) / 6});
        }
    }
}

/// `height` is that of its centre over the horizon.
void DrawSun(const Sky& sky, float x, float height) {
    const float radius = 38 * sky.zoom;
    const Point centre{x, sky.canvas.Rows() - height * sky.zoom};
    sky.canvas.Oval(centre, radius * 1.35f, radius * 1.35f, {Rgb(0xFF8A70), 20});
    sky.canvas.Oval(centre, radius * 1.15f, radius * 1.15f, {Rgb(0xFF8A70), 30});
    const int top = ToPixel(centre.y - radius);
    const int rows = ToPixel(2 * radius);
    for (int row = 0; row < rows; ++row) {
        // No slits in the upper four tenths, then 1, 2 and 3 rows missing of every seven. The
        // frame moves them up a row every 12 frames.
        const int slit = (row * 10 / rows - 2) / 2;
        if ((row + sky.frame / 12) % 7 < slit) continue;
        // Half the chord of a circle at this row's middle: the root of the distance to the top
        // times the distance to the bottom.
        const float half = std::sqrt((row + 0.5f) * (rows - row - 0.5f));
        const Color color = Mix(Rgb(0xFFEC9A), Rgb(0xFF6A4A), row * Opaque / rows);
        sky.canvas.Row(top + row, ToPixel(x - half), ToPixel(x + half), color);
    }
}

void DrawMoon(const Sky& sky, float x, float height) {
    constexpr Color Crater = Rgb(0xBCC8F0);
    static constexpr std::array Moon{
        Oval(White, {0, 0}, 24, 24).Lit(14), Oval(White, {0, 0}, 18, 18).Lit(24), Oval(Crater, {0, 0}, 14, 14),
        Oval(White, {-1, 1}, 12.5f, 12.5f),  Oval(Crater, {-5, 4}, 3, 3),         Oval(Crater, {4, -4}, 4, 3.5f),
        Oval(Crater, {5, 6}, 2, 2),
    };
    Draw(sky.canvas, Moon, {.at = {x, sky.canvas.Rows() - height * sky.zoom}, .scale = sky.zoom});
}

/// The sun sets during the first stages and rises in the last; the moon is up between.
void DrawSunAndMoon(const Sky& sky, int z) {
    const float stages = static_cast<float>(std::min(z, GoalZ)) / StageLength;
    // The 55 pixels beyond either edge are more than the sun's glow at zoom 1, which reaches 51,
    // so it slides out before it comes in on the other side.
    const float x = Wrap(265 - sky.scroll / 4, Width + 110) - 55;
    const float sun = std::max(36 - stages * stages * 13, 34 - (StageCount - stages) * (StageCount - stages) * 16);
    // At -52 even the glow is under the horizon.
    if (sun > -52) return DrawSun(sky, x, sun);
    // The moon starts at -24, its own radius below the horizon, as the sun goes at 2.6 stages. The
    // 7.68 fits a StageCount of ten, where the sun returns 2.32 stages before the end; change them
    // together.
    DrawMoon(sky, x, std::min({-24 + (stages - 2.6f) * 130, 62.0f, -24 + (7.68f - stages) * 130}));
}

/// One layer of the skyline.
struct Layer {
    float scroll;
    float height;
    Color color;
    Color light;
    // Added to the index before hashing, so that the two layers do not look alike.
    int seed;
};

void DrawLandform(const Sky& sky, const Layer& layer, Skyline skyline, float x, int luck) {
    const float base = sky.canvas.Rows();
    const float top = base - layer.height * (50 + luck % 50) / 100;
    const float foot = (skyline == Skyline::Mesas ? 20 + luck / 64 % 12 : 36 + luck / 64 % 24) * sky.zoom;
    const float crown = skyline == Skyline::Mesas ? foot * 0.6f : 0;
    sky.canvas.Quad({{{x - foot, base}, {x + foot, base}, {x + crown, top}, {x - crown, top}}}, layer.color);
    sky.canvas.Quad({{{x + foot / 3, base}, {x + foot, base}, {x + crown, top}, {x + crown / 2, top}}}, layer.light);
}

void DrawBuilding(const Sky& sky, const Layer& layer, int x, int luck) {
    const int width = ToPixel((11 + luck / 64 % 7) * sky.zoom);
    const int height = ToPixel(layer.height * (30 + luck % 100) / 100);
    const int top = sky.canvas.Rows() - height;
    sky.canvas.Box(x, top, width, height, layer.color);
    sky.canvas.Box(x + width - 2, top, 2, height, layer.light);
    if (luck % 100 > 80) {
        sky.canvas.Box(x + 4, top - 5, 1, 5, layer.color);
        if ((sky.frame + luck % 64) % 64 < 32) sky.canvas.Box(x + 4, top - 6, 1, 1, Pink);
    }
    const std::array lights{Mix(layer.color, Gold, 190), Mix(layer.color, Cyan, 150)};
    for (int y = 2; y < height - 1; y += 3) {
        // Both bits must be set, so about a quarter of the windows are lit; each takes the next
        // bit.
        int windows = Hash(luck / 2 + y) & Hash(luck / 4 + y);
        for (int left = x + 2; left < x + width - 3; left += 2, windows >>= 1) {
            if (windows & 1) sky.canvas.Row(top + y, left, left + 1, lights[luck / 8 % 2]);
        }
    }
}

void DrawLayer(const Sky& sky, const Layer& layer, Skyline skyline) {
    const float pitch = (skyline == Skyline::City ? 16 : skyline == Skyline::Mesas ? 58 : 40) * sky.zoom;
    const int first = static_cast<int>(std::floor(layer.scroll / pitch)) - 1;
    for (int i = first; i < first + Width / pitch + 4; ++i) {
        // Rounding both down separately moves a layer as one piece; rounding the difference would
        // make the gaps flicker.
        const float x = std::floor(i * pitch) - std::floor(layer.scroll);
        const int luck = Hash(i + layer.seed);
        if (skyline == Skyline::City) {
            DrawBuilding(sky, layer, ToPixel(x), luck);
        } else {
            DrawLandform(sky, layer, skyline, x, luck);
        }
    }
}

/// At a checkpoint the old skyline sinks, then the new one rises.
void DrawSkyline(const Sky& sky, int z) {
    const int arrival = 2 * ArrivalAt(z) - Opaque;
    // Until `arrival` reaches 0 it is the last stage's skyline: a quarter of the way in, it stands
    // at half height.
    const Skyline skyline = SceneryOf(StageAt(z) - (arrival < 0)).skyline;
    const float rise = sky.zoom * std::abs(arrival) / Opaque;
    const Palette& palette = sky.palette;
    const Color far = Mix(palette.land, palette.horizon, 70);
    DrawLayer(sky, {sky.scroll * 0.7f, 31 * rise, far, Mix(far, palette.horizon, 44), 1000}, skyline);
    DrawLayer(sky, {sky.scroll, 20 * rise, palette.land, Mix(palette.land, palette.sky, 90), 5000}, skyline);
}

}  // namespace

void DrawBackdrop(Canvas canvas, int z, float zoom, int frame) {
    const Sky sky{canvas, PaletteAt(z), zoom, HeadingAt(z) * PixelsPerHeading * zoom, frame};
    for (int y = 0; y < canvas.Rows(); ++y) canvas.Row(y, 0, Width, sky.ColorAt(y));
    DrawStars(sky);
    // The two weights add up to Opaque, so one stage's aurora fades as the next one's comes.
    const int aurora =
        SceneryOf(StageAt(z)).aurora * ArrivalAt(z) + SceneryOf(StageAt(z) - 1).aurora * (Opaque - ArrivalAt(z));
    if (aurora > 0) DrawAurora(sky, aurora);
    DrawSunAndMoon(sky, z);
    DrawSkyline(sky, z);
}

}  // namespace standin

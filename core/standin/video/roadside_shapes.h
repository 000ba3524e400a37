/*
 * Holds the scenery beside the road as constant lists of parts, with the foot at y = 0 and y
 * pointing up. Negative x leads towards the road, which is why lamp arms and light reach that way
 * and towers grow the other way. Parts are listed from back to front. Dark fixed colours give the
 * outlines, and the Tint colours let one list serve in several colours.
 */
#pragma once

#include "standin/video/shape.h"

/// What stands to the right of the road; the left side is flipped.
namespace standin::shapes {

// Shared by the plants and the larger masses, so a change here alters several shapes at once.
constexpr Color Silhouette = Rgb(0x0B0A22);
constexpr Color Frond = Rgb(0x12284A);

// The faint triangle is the beam, spreading from the lamp head at {-62, 176} to the ground. Head,
// glow and beam share that point and have to move together.
inline constexpr std::array Lamp{
    Triangle(Tint, {-62, 176}, {-130, 0}, {-10, 0}).Lit(16),
    Box(Slate, -3, 0, 3, 166),
    Quad(Slate, {-3, 162}, {3, 166}, {-40, 184}, {-42, 179}),
    Box(Slate, -78, 179, -40, 184),
    Oval(Tint, {-62, 176}, 26, 13).Lit(60),
    Box(TintLight, -77, 173, -47, 179).Lit(),
};

// The trunk is two pieces that meet in the same corners at y = 100; changing only one of them
// opens a gap at the bend. The leaves all start near its top, around {-24, 188}.
inline constexpr std::array Palm{
    Quad(Silhouette, {-7, 0}, {7, 0}, {0, 100}, {-10, 100}),
    Quad(Silhouette, {-10, 100}, {0, 100}, {-20, 190}, {-27, 190}),
    Quad(TintDark, {-7, 0}, {-4, 0}, {-8, 100}, {-10, 100}),
    Quad(Frond, {-24, 188}, {-62, 212}, {-104, 186}, {-62, 196}),
    Quad(Frond, {-24, 188}, {16, 214}, {58, 190}, {16, 198}),
    Quad(Silhouette, {-24, 190}, {-66, 186}, {-90, 140}, {-58, 172}),
    Quad(Silhouette, {-24, 190}, {20, 186}, {42, 140}, {10, 172}),
    Quad(Silhouette, {-22, 188}, {-38, 222}, {-70, 232}, {-44, 208}),
    Quad(Silhouette, {-26, 188}, {-12, 224}, {20, 236}, {-4, 210}),
};

// Each tier begins below the top of the one under it, at 88 against 120 and at 144 against 170, so
// no gap shows between them. The last narrows to a point.
inline constexpr std::array Pine{
    Box(Silhouette, -6, 0, 6, 40),
    Taper(Frond, 28, 56, 120, 10),
    Taper(Frond, 88, 44, 170, 6),
    Taper(Frond, 144, 30, 226, 0),
    Triangle(TintDark, {-56, 28}, {-26, 40}, {-26, 88}),
    Triangle(TintDark, {-44, 88}, {-18, 98}, {-18, 144}),
    Triangle(Tint, {-30, 144}, {-6, 156}, {0, 226}),
};

// A narrow side face and a wide front meet at x = 34, where a lit strip from 31 to 36 covers the
// seam. The rows of windows are 40 units apart from 120 up to 320.
inline constexpr std::array Tower{
    Box(Rgb(0x1D2050), 0, 0, 34, 380),       Box(Silhouette, 34, 0, 170, 380),
    Box(Tint, 31, 0, 36, 380).Lit(),         Box(Tint, 0, 375, 170, 381).Lit(),
    Box(Gold, 54, 320, 120, 332).Lit(),      Box(TintDark, 54, 280, 150, 292).Lit(),
    Box(TintLight, 90, 240, 150, 252).Lit(), Box(TintDark, 54, 200, 150, 212).Lit(),
    Box(Gold, 54, 160, 96, 172).Lit(),       Box(TintDark, 54, 120, 150, 132).Lit(),
    Box(Tint, 54, 40, 150, 76).Lit(),
};

// The small rock comes second and so stands in front of the large one. Each has a tinted face on
// the side towards the road.
inline constexpr std::array Rock{
    Quad(Silhouette, {-10, 0}, {150, 0}, {112, 150}, {34, 170}),
    Quad(TintDark, {-10, 0}, {44, 0}, {58, 164}, {34, 170}),
    Quad(Silhouette, {-40, 0}, {30, 0}, {14, 52}, {-16, 60}),
    Triangle(TintDark, {-40, 0}, {-16, 0}, {-16, 60}),
};

// The slanting stay runs from the mast to the ground on the side away from the road. The lamp's
// small disc comes after its wider glow so that it stays bright.
inline constexpr std::array Pylon{
    Quad(Slate, {-8, 0}, {10, 0}, {5, 300}, {-3, 300}),
    Box(Tint, -8, 0, -4, 120).Lit(),
    Quad(TintDark, {0, 296}, {0, 288}, {120, 0}, {126, 0}).Lit(),
    Oval(Tint, {1, 304}, 16, 16).Lit(70),
    Oval(TintLight, {1, 304}, 6, 6).Lit(),
};

/// Half of a ring of light over the road.
inline constexpr std::array Arch{
    Box(Tint, -4, 0, 6, 130).Lit(),
    Quad(Tint, {-4, 128}, {6, 130}, {-96, 226}, {-99, 217}).Lit(),
    Box(TintLight, -256, 217, -96, 226).Lit(),
    Box(Tint, -14, 0, 16, 130).Lit(40),
};

/// Points to the road, from the outside of a hard bend.
inline constexpr std::array BendSign{
    Box(Slate, -3, 0, 3, 30),
    Box(Gold, -24, 28, 24, 72).Lit(),
    Quad(Night, {-14, 50}, {0, 50}, {16, 68}, {2, 68}).Lit(),
    Quad(Night, {-14, 50}, {0, 50}, {16, 32}, {2, 32}).Lit(),
};

}  // namespace standin::shapes

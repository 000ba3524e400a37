/*
 * Holds the bike, the traffic, the pickups and the gate as constant lists of simple coloured
 * parts. The origin is at the foot in the middle and y points up, in units that the caller scales.
 * A part that lies on another comes after it in the list, so moving an entry can hide it. Parts
 * marked with Pair are given for the right side only, and the Tint colours leave the main colour
 * to the placement.
 */
#pragma once

#include "standin/video/shape.h"

/// What moves or lies on the road, seen from behind.
namespace standin::shapes {

constexpr Color Rubber = Rgb(0x07080F);
constexpr Color Tread = Rgb(0x2A2F48);
constexpr Color Leather = Rgb(0x161B38);
constexpr Color Steel = Rgb(0xB9C4E4);
constexpr Color Flame = Rgb(0xFFF0B0);

// A list of its own, apart from the bike, whereas the truck below starts with its shadow.
inline constexpr std::array Shadow{Oval(Black, {0, 0}, 17, 3.5f).Lit(110)};

// Runs from the parts farthest ahead, such as handlebar and fairing, to the rider's back, the tail
// and the helmet nearest the viewer.
inline constexpr std::array Bike{
    Box(Leather, -19, 41, 19, 43),      // handlebar
    Box(Steel, 15, 47, 21, 50).Pair(),  // mirrors
    Taper(TintDark, 14, 9, 40, 15),     // fairing
    Taper(Rubber, -1, 3, 3, 6),         // tyre
    Box(Rubber, -6, 3, 6, 22),
    Box(Tread, -3, 2, -1, 18),
    Quad(Leather, {9, 13}, {14, 14}, {18, 30}, {9, 36}).Pair(),  // legs
    Quad(Tint, {14, 24}, {17, 24}, {18, 31}, {14, 34}).Pair(),
    Box(White, 10, 11, 15, 16).Pair(),        // boots
    Oval(Steel, {8, 18}, 3.4f, 3.4f).Pair(),  // exhausts
    Oval(Rubber, {8, 18}, 1.8f, 1.8f).Pair(),
    Quad(Grey, {10, 47}, {17, 39}, {20, 43}, {13, 54}).Pair(),  // arms
    Oval(Tint, {18, 42}, 2.6f, 2.6f).Pair(),
    Oval(Leather, {0, 34}, 10, 6),  // seat
    Taper(White, 36, 8, 52, 13),    // back
    Taper(White, 52, 13, 56, 8),
    Quad(Steel, {4, 36}, {8, 36}, {13, 52}, {8, 50}),
    Quad(Tint, {0, 41}, {11, 49}, {12, 53}, {0, 46}).Pair(),
    Taper(Tint, 20, 5, 29, 10),  // tail
    Taper(TintLight, 29, 10, 32, 6),
    Oval(Pink, {0, 26}, 11, 6).Lit(60),
    Taper(Pink, 24, 4, 28, 7).Lit(),
    Box(Flame, -3, 26, 3, 27).Lit(),
    Oval(Rgb(0xC06A10), {0, 60}, 7.5f, 7.5f),  // helmet
    Oval(Gold, {-0.7f, 61}, 6.6f, 6.6f),
    Oval(Flame, {-3, 64}, 2, 1.6f),
};

// The Taper has the measures of the pink lamp in the bike's tail, 24 to 28 high, so that it lies
// exactly over it. Move both together.
inline constexpr std::array BrakeLight{Oval(Pink, {0, 26}, 17, 10).Lit(110), Taper(Flame, 24, 4, 28, 7).Lit()};

// Starts around the exhausts at {8, 18} and is placed like the bike itself; the cyan tips reach y
// = -6, below the bike's foot.
inline constexpr std::array TurboFlames{
    Oval(Cyan, {10, 14}, 11, 11).Pair().Lit(70),
    Quad(Cyan, {8, 23}, {3, 16}, {15, -6}, {14, 17}).Pair().Lit(210),
    Quad(White, {8, 21}, {6, 16}, {12, 5}, {11, 17}).Pair().Lit(),
};

inline constexpr std::array Truck{
    Oval(Black, {0, 0}, 44, 5).Lit(110),
    Box(Rubber, 20, 0, 35, 16).Pair(),
    Box(Leather, -34, 8, 34, 20),
    Box(Grey, -37, 18, 37, 88),
    Box(TintDark, 1, 22, 34, 85).Pair(),
    Quad(Tint, {1, 42}, {34, 58}, {34, 70}, {1, 54}).Pair(),
    Box(Steel, 4, 26, 6, 40).Pair(),
    Box(Steel, -37, 9, 37, 12),
    Oval(Pink, {28, 16}, 12, 8).Pair().Lit(70),
    Box(Pink, 22, 13, 35, 19).Pair().Lit(),
    Box(Gold, 28, 84, 35, 88).Pair().Lit(),
    Box(Gold, -4, 84, 4, 88).Lit(),
};

// The slanted stripes are cut to the height of the board, 14 to 36, and the outer ones end at its
// edge, 43. A change to the board has to be carried over to them.
inline constexpr std::array Barrier{
    Box(Grey, 30, 0, 35, 40).Pair(),
    Box(White, -43, 14, 43, 36).Lit(),
    Quad(Pink, {0, 14}, {12, 14}, {24, 36}, {12, 36}).Pair().Lit(),
    Quad(Pink, {24, 14}, {36, 14}, {43, 36}, {36, 36}).Pair().Lit(),
    Oval(Pink, {32, 45}, 16, 16).Pair().Lit(90),
    Oval(Flame, {32, 45}, 5, 5).Pair().Lit(),
};

// Two triangles shade opposite quarters of the diamond, light at the upper left and dark at the
// lower right, and leave the other two gold.
inline constexpr std::array Gem{
    Oval(Gold, {0, 0}, 12, 2.5f).Lit(70),
    Quad(Gold, {0, 8}, {13, 24}, {0, 40}, {-13, 24}).Lit(),
    Triangle(Flame, {0, 24}, {0, 40}, {-13, 24}).Lit(),
    Triangle(Rgb(0xE07A10), {0, 8}, {13, 24}, {0, 24}).Lit(),
};

// The dark disc leaves a ring three units wide. The bolt is two triangles, the second being the
// first turned half round about the centre {0, 28}: {4, 42} becomes {-4, 14}.
inline constexpr std::array Cell{
    Oval(Cyan, {0, 28}, 26, 26).Lit(70),
    Oval(Cyan, {0, 28}, 18, 18).Lit(),
    Oval(Night, {0, 28}, 15, 15),
    Triangle(White, {4, 42}, {-9, 25}, {1, 25}).Lit(),
    Triangle(White, {-4, 14}, {9, 31}, {-1, 31}).Lit(),
};

// The dark box is set in by five units on each side, which leaves the lit one as a frame. At
// either end of the beam, squares of 22 units touch at their corners to form a chequered pattern.
inline constexpr std::array Gate{
    Box(Slate, 212, 0, 228, 190).Pair(),
    Box(Tint, 217, 6, 223, 140).Pair().Lit(),
    Box(Tint, -232, 142, 232, 196).Lit(),
    Box(Night, -227, 147, 227, 191),
    Box(White, 179, 169, 201, 191).Pair().Lit(),
    Box(White, 201, 147, 223, 169).Pair().Lit(),
    Box(White, 157, 147, 179, 169).Pair().Lit(),
    Triangle(Tint, {0, 152}, {26, 186}, {-26, 186}).Lit(),
    Triangle(Tint, {70, 152}, {96, 186}, {44, 186}).Pair().Lit(),
};

}  // namespace standin::shapes

#pragma once

#include <string_view>

#include "standin/video/shape.h"

namespace standin {

enum class Skyline { Peaks, City, Mesas };

struct Palette {
    Color zenith;
    Color sky;
    Color horizon;
    Color land;  // of the skyline
    Color ground;
    Color accent;
};

/// How one stage looks.
struct Scenery {
    std::u32string_view name;
    Palette palette;
    Skyline skyline;
    Shape roadside;
    int scatter = 1;  // how unevenly the roadside stands
    bool aurora = false;
};

const Scenery& SceneryOf(int stage);
/// How far the look of the stage at `z` has replaced that of the stage before, from 0 to Opaque.
int ArrivalAt(int z);
Palette PaletteAt(int z);

}  // namespace standin

#include "standin/video/scenery.h"

#include "standin/game/course.h"
#include "standin/video/roadside_shapes.h"

namespace standin {
namespace {

constexpr Palette Colors(auto... hex) {
    return {Rgb(hex)...};
}

// clang-format off
constexpr std::array<Scenery, StageCount> Sceneries{{
    {U"SUNSET COAST", Colors(0x0C0C2C, 0x4A1C78, 0xF0406E, 0x1C1244, 0x0F1A40, 0xFF3D6E), Skyline::Peaks, shapes::Palm, 700},
    {U"HARBOUR LIGHTS", Colors(0x080C28, 0x28267A, 0xC0509A, 0x161642, 0x0C1838, 0xFFB020), Skyline::City, shapes::Lamp},
    {U"EMBER CANYON", Colors(0x100820, 0x481440, 0xD8522E, 0x2C0E2A, 0x28122C, 0xFF8040), Skyline::Mesas, shapes::Rock, 700},
    {U"NEON CITY", Colors(0x060820, 0x241058, 0xA028B0, 0x120C36, 0x120E30, 0xFF4FD8), Skyline::City, shapes::Tower, 700},
    {U"AURORA PASS", Colors(0x030A1C, 0x082A48, 0x1C7C88, 0x0C2240, 0x122C4C, 0x9FF0E0), Skyline::Peaks, shapes::Pine, 700, true},
    {U"MOON BRIDGE", Colors(0x040818, 0x102460, 0x3C6CC8, 0x0C1840, 0x081C48, 0x22D3EE), Skyline::City, shapes::Pylon},
    {U"PRISM WAY", Colors(0x05040F, 0x180C40, 0x5830B8, 0x100A2E, 0x0C0A26, 0xB070FF), Skyline::Mesas, shapes::Arch},
    {U"FROST RIDGE", Colors(0x060A22, 0x1C2C68, 0x7088C8, 0x1C2858, 0x28386C, 0xD0E4FF), Skyline::Peaks, shapes::Pine, 700, true},
    {U"LAST EXIT", Colors(0x0A0C2C, 0x382870, 0xD06888, 0x1A1644, 0x101838, 0x22D3EE), Skyline::City, shapes::Tower, 700},
    {U"DAYBREAK BAY", Colors(0x1C2C70, 0x9858A8, 0xFFB068, 0x3C2460, 0x1C2858, 0xFFB020), Skyline::Peaks, shapes::Palm, 700},
}};
// clang-format on

}  // namespace

const Scenery& SceneryOf(int stage) {
    return Sceneries[std::clamp(stage, 0, StageCount - 1)];
}

int ArrivalAt(int z) {
    if (StageAt(z) == 0) return Opaque;
    return std::min(z - StageAt(z) * StageLength, 2 * SectionLength) * Opaque / (2 * SectionLength);
}

Palette PaletteAt(int z) {
    const Palette& from = SceneryOf(StageAt(z) - 1).palette;
    const Palette& to = SceneryOf(StageAt(z)).palette;
    const auto mix = [&](Color Palette::*color) { return Mix(from.*color, to.*color, ArrivalAt(z)); };
    return {mix(&Palette::zenith), mix(&Palette::sky),    mix(&Palette::horizon),
            mix(&Palette::land),   mix(&Palette::ground), mix(&Palette::accent)};
}

}  // namespace standin

/*
 * Describes the road as pure functions of distance. Two strings per stage are turned at compile
 * time into one knot for each section, and the queries blend between neighbouring knots. Items
 * come from a hash of the section number, so riders and the autopilot find the same ones without
 * any being stored.
 */
#include "standin/game/course.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "standin/numbers.h"

namespace standin {
namespace {

/// One character for the start of each section: a bend to the left or right (capitals are hard), and a height.
struct Layout {
    std::string_view bends;
    std::string_view heights;
};

constexpr std::array<Layout, StageCount> Layouts{{
    {"....rr..ll...rrr..lll..RR...", "2222233442222345543222333222"},
    {"...ll..RR..lLL...rr.ll.RRr..", "2223322222444222233322222222"},
    {"...rrll..RR..LL..rrRR..ll...", "2246642135753124664213553222"},
    {"...LL.RR...llrr..LLl..RR.l..", "2222111122223333222211112222"},
    {"...rRR.LL..r.l.RR.LLL..rr...", "2235786424687531357753135422"},
    {"....lll...RRR...LL.RR..lL...", "2222345666654322223456654322"},
    {"...RR.LL.rr.LL.RRr.lL.RR....", "2224422552244113366422442222"},
    {"...lLL.RRR.ll.RR.LL.rRR.l...", "2246888642135797531357864222"},
    {"...RRLL..RRr.LLl.RR.LLRR....", "2221111333311114444222233222"},
    {"...LL.RRr.lLL.RR.LL.rr......", "2235753246864213575322222222"},
}};

constexpr int SectionCount = StageCount * StageSections;
constexpr int HeightStep = 750;

struct Knot {
    int bend = 0;
    int height = 0;
    int heading = 0;
};

constexpr auto Knots = [] {
    std::array<Knot, SectionCount> knots{};
    for (int i = 0; i < SectionCount; ++i) {
        const Layout& layout = Layouts[i / StageSections];
        // The place in the string, less 2, gives -2 to 2: 'L' becomes -256, 'r' 128. Layouts may
        // use only these five characters.
        const int bend = static_cast<int>(std::string_view("Ll.rR").find(layout.bends[i % StageSections])) - 2;
        knots[i].bend = bend * HardBend / 2;
        knots[i].height = (layout.heights[i % StageSections] - '0') * HeightStep;
        // Adds the mean of both bends for 64 segments, so from 0 to 256 the heading grows by 8192.
        if (i > 0) knots[i].heading = knots[i - 1].heading + (knots[i - 1].bend + knots[i].bend) * SectionSegments / 2;
    }
    return knots;
}();

/// Past the goal the road runs on straight and level.
const Knot& KnotOf(int section) {
    return Knots[std::clamp(section, 0, SectionCount - 1)];
}

float ShareOfSection(int z) {
    return static_cast<float>(z % SectionLength) / SectionLength;
}

bool IsGentle(int section) {
    // Two half bends pass, and so does a hard one beside a straight, but hard beside half makes
    // 384 and fails.
    return std::abs(KnotOf(section).bend) + std::abs(KnotOf(section + 1).bend) <= HardBend;
}

}  // namespace

int BendAt(int z) {
    const int from = KnotOf(z / SectionLength).bend;
    const int to = KnotOf(z / SectionLength + 1).bend;
    return from + (to - from) * (z % SectionLength) / SectionLength;
}

float HeadingAt(int z) {
    const Knot& from = KnotOf(z / SectionLength);
    // The area under the bend so far. At the end of a section it equals the next knot's heading,
    // so the road does not jump.
    return from.heading + (from.bend + BendAt(z)) * ShareOfSection(z) * SectionSegments / 2;
}

float HeightAt(int z) {
    const int from = KnotOf(z / SectionLength).height;
    const int to = KnotOf(z / SectionLength + 1).height;
    const float share = ShareOfSection(z);
    // The slope is zero at both knots, so hills join without a kink. A quarter of the way along,
    // 0.156 of the climb is done.
    return from + (to - from) * share * share * (3 - 2 * share);
}

Item ItemAt(int segment) {
    const int section = segment / SectionSegments;
    const int step = segment % SectionSegments;
    if (step % 4 != 0 || section >= SectionCount || section % StageSections == 0) return {};

    // One number for the whole section, so its gems form a row in one lane.
    const int luck = Hash(section);
    const auto lane = [&](int shift) { return ((luck / 16 + shift) % 3 - 1) * LaneWidth; };
    const int stage = section / StageSections;
    // A barrier never shares a lane with the prizes, so following them is always safe.
    if (step == BarrierSegment && luck / 64 % 14 < stage + 1 && IsGentle(section)) return {ItemKind::Barrier, lane(1)};
    if (luck % 4 < 2 && step >= 20 && step <= 40) return {ItemKind::Gem, lane(0)};
    // A remainder of 2 fails the gem test above, so a cell stands alone in its section.
    if (luck % 8 == 2 && step == 32) return {ItemKind::Cell, lane(0)};
    return {};
}

}  // namespace standin

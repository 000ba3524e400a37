/*
 * Finds out where two pictures differ and which pieces of the patches show in a region. Both
 * halves work on boxes kept apart from each other: `Include` merges boxes that meet, and `Exclude`
 * cuts a cover out of them. `FindChanges` walks two patch lists in step, while `FindVisible` goes
 * from the front patch to the back and stops looking under large opaque ones.
 */
#include "host/render/visibility.h"

#include <algorithm>
#include <ranges>

namespace host {
namespace {

constexpr std::size_t MostChangedBoxes = 6;
/// How far ahead a patch is looked for when others have come or gone before it.
constexpr std::size_t MostPatchesSkipped = 32;
/// Cutting round a small cover, or round too many, costs more in pieces than it saves in pixels.
constexpr int LeastCoverArea = 160 * 160;
constexpr std::size_t MostOpenBoxes = 24;

// Each merge may make the box meet others, so the search starts again until none is met. With six
// boxes and no overlap, the one that would grow least is merged, which keeps the count at six.
void Include(Region& region, Box box) {
    const auto meets = [&box](const Box& other) { return !box.Intersection(other).IsEmpty(); };
    while (!region.empty()) {
        auto other = std::ranges::find_if(region, meets);
        if (other == region.end()) {
            if (region.size() < MostChangedBoxes) break;
            other =
                std::ranges::min_element(region, {}, [&box](const Box& b) { return b.Union(box).Area() - b.Area(); });
        }
        box = box.Union(*other);
        region.erase(other);
    }
    region.push_back(box);
}

// Up to four pieces remain of a box. A square from 0 to 10 cut by one from 4 to 6 leaves two
// strips of 10 by 4 and two of 4 by 2: 96 of 100.
void Exclude(Region& region, const Box& cover) {
    for (std::size_t index = region.size(); index-- > 0;) {
        const Box box = region[index];
        const Box cut = box.Intersection(cover);
        if (cut.IsEmpty()) continue;
        region[index] = {box.min, {box.max.x, cut.min.y}};
        region.push_back({{box.min.x, cut.max.y}, box.max});
        region.push_back({{box.min.x, cut.min.y}, {cut.min.x, cut.max.y}});
        region.push_back({{cut.max.x, cut.min.y}, {box.max.x, cut.max.y}});
    }
    std::erase_if(region, [](const Box& box) { return box.IsEmpty(); });
}

}  // namespace

void FindChanges(std::span<const Patch> before, std::span<const Patch> after, Region& changes) {
    changes.clear();
    const auto drop = [&](std::size_t count) {
        for (const Patch& gone : before.first(count)) Include(changes, gone.box);
        before = before.subspan(count);
    };
    // Matches must keep their order. From A B C to A C D, C is found one place ahead, so B is
    // dropped, and D is new: the boxes of B and D are included.
    for (const Patch& patch : after) {
        const auto near = before.first(std::min(before.size(), MostPatchesSkipped));
        // A material may move by itself.
        const auto same = patch.material == nullptr ? std::ranges::find(near, patch) : near.end();
        if (same == near.end()) {
            Include(changes, patch.box);
        } else {
            drop(same - near.begin());
            before = before.subspan(1);
        }
    }
    drop(before.size());
}

void FindVisible(std::span<const Patch> patches, Region& region, std::vector<Piece>& pieces) {
    pieces.clear();
    for (const Patch& patch : patches | std::views::reverse) {
        for (const Box& open : region) {
            if (const Box box = open.Intersection(patch.box); !box.IsEmpty()) pieces.push_back({&patch, box});
        }
        // This follows the patch's own pieces, or it would hide itself.
        if (patch.opaque && patch.box.Area() >= LeastCoverArea && region.size() < MostOpenBoxes) {
            Exclude(region, patch.box);
        }
    }
    std::ranges::reverse(pieces);
}

}  // namespace host

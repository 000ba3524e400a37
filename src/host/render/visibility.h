#pragma once

#include <span>
#include <vector>

#include "host/render/patch.h"

namespace host {

/// Boxes that do not overlap.
using Region = std::vector<Box>;

/// Where two pictures of one size may differ: a few boxes, or none.
void FindChanges(std::span<const Patch> before, std::span<const Patch> after, Region& changes);

/// A part of a patch.
struct Piece {
    const Patch* patch = nullptr;
    Box box;
};

/// The parts of the patches that show within the region, back to front. The region is used up.
void FindVisible(std::span<const Patch> patches, Region& region, std::vector<Piece>& pieces);

}  // namespace host

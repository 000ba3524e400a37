#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace test {

/// Something that a finger can reach now.
struct Control {
    std::string name;
    /// The first text on it, if any.
    std::string label;
    /// Tells apart controls that read alike, such as the arrows of two rows.
    std::string place;
    /// In pixels.
    engine::Rect area;
    /// A point of the area that lies under nothing else.
    engine::Vec2 spot;
};

/// From back to front.
std::vector<Control> ReachableControls();

}  // namespace test

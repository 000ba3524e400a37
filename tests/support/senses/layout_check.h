#pragma once

#include <string>
#include <vector>

namespace test {

/// What is wrong with the screen now shown, a sentence for each fault: a text that is cut off, overlaps another, lacks
/// a glyph, is too small or is not turned by `degrees`; a control that lies outside the window or cannot be hit.
/// Whatever lies under a page or a dialog that covers the window is left out.
std::vector<std::string> FindLayoutFaults(float degrees = 0);

}  // namespace test

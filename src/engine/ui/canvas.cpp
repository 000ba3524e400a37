/*
 * Scales canvas units by the tighter side of the window, so the reference area fits, and flags
 * canvas nodes.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

float Canvas::PixelsPerUnit(Vec2 windowSize) {
    return std::min(windowSize.x / ReferenceSize.x, windowSize.y / ReferenceSize.y);
}

void Canvas::Awake() {
    GetNode()._IsCanvas = true;
    GetNode().Invalidate();
}

}  // namespace engine

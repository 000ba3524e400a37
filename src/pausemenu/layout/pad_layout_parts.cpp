/*
 * Measures the area open to the pad's controls, and connects the pointer events of the editor's
 * rectangles and handle to callbacks supplied by the caller.
 */
#include "pausemenu/layout/pad_layout_parts.h"

#include "engine/host/host.h"

namespace QX_Application {

// Starts from the whole screen and draws in one edge to the marker for that direction, so the
// other three stay at the screen's border; `LandScape` takes the default branch.
engine::Rect PadLayoutCanvas::GetAllowedArea(DisplayDirection direction) const {
    engine::Rect area{{0, 0}, engine::GetScreenSize()};
    switch (direction) {
    case DisplayDirection::Prtrait:
        area.max.x = _Parts.verticalRight->GetWorldPosition().x;
        break;
    case DisplayDirection::PrtraitUpsideDown:
        area.min.x = _Parts.verticalLeft->GetWorldPosition().x;
        break;
    case DisplayDirection::LandScapeUpsideDown:
        area.min.y = _Parts.horizontalDown->GetWorldPosition().y;
        break;
    default:
        area.max.y = _Parts.horizontalUp->GetWorldPosition().y;
    }
    return area;
}

void RectImage::Init(VirtualButtonID id, OnPointerCallback press, OnPointerCallback release, OnPointerCallback exit) {
    _ButtonId = id;
    // The wrapper passes this rectangle along, so a callback can tell by `ButtonId` which control
    // is meant. It captures `this`, so the rectangle must stay at its address while the action can
    // fire.
    SetPointerDownAction([this, press = std::move(press)](const auto&) { press(*this); });
    SetPointerUpAction([this, release = std::move(release)](const auto&) { release(*this); });
    SetPointerExitAction([this, exit = std::move(exit)](const auto&) { exit(*this); });
}

void ScaleCursor::Init(std::function<void()> press, std::function<void()> release) {
    SetPointerDownAction([press = std::move(press)](const auto&) { press(); });
    SetPointerUpAction([release = std::move(release)](const auto&) { release(); });
}

}  // namespace QX_Application

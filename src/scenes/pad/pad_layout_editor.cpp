/*
 * Supplies the menu item for editing the pad's layout with three templates and two colours. The
 * templates build a canvas with four limits and an image root, a frame that takes pointer hits,
 * and the disc by which a control is resized. They are passed as functions, so nothing is built
 * until they are called.
 */
#include "scenes/pad/pad_layout_editor.h"

#include "engine/ui/canvas.h"
#include "pausemenu/layout/pad_layout_parts.h"
#include "scenes/canvas_order.h"
#include "scenes/pad/virtual_pad.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

constexpr float HandleSize = 56;

PadLayoutCanvas& CanvasTemplate(Node& parent) {
    Node& root = parent.AddChild("PadLayoutCanvas");
    root.Add<engine::Canvas>(canvas_order::PadLayoutEditor);
    // A limit is a point without size, PadTopLimit inward from its edge; at the top, {0, -1} makes
    // that {0, -PadTopLimit}. The same distance serves all four sides.
    const auto addLimit = [&](Vec2 edge, Vec2 inward) -> Node& {
        return root.AddChild("Limit").Place(edge, inward * PadTopLimit, {0, 0});
    };
    return root.Add<PadLayoutCanvas>(PadLayoutCanvas::Parts{
        .horizontalUp = addLimit(anchor::Top, {0, -1}),
        .horizontalDown = addLimit(anchor::Bottom, {0, 1}),
        .verticalLeft = addLimit(anchor::Left, {1, 0}),
        .verticalRight = addLimit(anchor::Right, {-1, 0}),
        .imageRoot = root.AddChild("ImageRoot"),
    });
}

RectImage& RectTemplate(Node& parent) {
    Node& node = parent.AddChild("RectImage").Place(anchor::Center, {0, 0}, {0, 0});
    auto& frame =
        node.Add<engine::Image>(engine::LoadSprite("pad/frame")).Slice(engine::Edges::All(theme::PanelCorner));
    frame.SetRaycastTarget(true);
    // The cursor root is a point on the frame's top right corner, so it moves with that corner
    // when the frame changes size.
    return node.Add<RectImage>(frame, node.AddChild("ScaleCursorRoot").Place(anchor::TopRight, {0, 0}, {0, 0}));
}

ScaleCursor& ScaleCursorTemplate(Node& parent) {
    Node& node = parent.AddChild("ScaleCursor").Place(anchor::Center, {0, 0}, Vec2(HandleSize));
    auto& disc = node.Add<engine::Image>(engine::LoadSprite("ui/disc"), theme::Selection);
    disc.SetRaycastTarget(true);
    // Outward only, so that a control at its smallest can still be grabbed.
    disc.SetHitMargins({.right = theme::TouchTarget - HandleSize, .top = theme::TouchTarget - HandleSize});
    node.AddChild("Icon")
        .Stretch(engine::Edges::All(HandleSize / 4))
        .Add<engine::Image>(engine::LoadSprite("ui/resize"), theme::TextOnSelection);
    return node.Add<ScaleCursor>();
}

}  // namespace

GUIPadLayoutMenuItem PadLayoutMenuItem() {
    return {RectTemplate, ScaleCursorTemplate, CanvasTemplate, theme::SecondaryText.WithAlpha(0.7F), theme::Selection};
}

}  // namespace QX_Application::scenes

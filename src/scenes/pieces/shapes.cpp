/*
 * Draws the shapes that menus are made of, by adding images to the given node or to new children
 * of it. Fills are flat colour, while pictures go through `AddPicture`, which loads a sprite from
 * `ui/` by its name. The caller then slices the picture, so that its ends or corners keep their
 * form at other sizes, or fits it in its own proportions. Page ground, dock and window are
 * composed of these pieces.
 */
#include "scenes/pieces/shapes.h"

#include <string>

#include "framework/namespaces.h"
#include "localisation/localize_manager_base.h"

namespace QX_Application::scenes {
namespace {

using engine::Color;
using engine::Edges;
using engine::Image;
using engine::Node;

Image& AddPicture(Node& node, std::string_view name, Color color) {
    return node.Add<Image>(engine::LoadSprite("ui/" + std::string(name)), color);
}

}  // namespace

Image& AddFill(Node& node, Color color) {
    return node.Add<Image>(color);
}

Image& AddTintedFill(Node& node, Color tint) {
    Image& fill = AddFill(node, Color::White());
    // The tint multiplies the fill's own colour and applies at once. An owner that later sets
    // white at opacity 0.5 thus halves the tint's opacity and keeps its hue, whereas a colour
    // given to the fill itself would be overwritten.
    fill.CrossFadeTint(tint, 0);
    return fill;
}

Image& AddBlocker(Node& node, Color color) {
    Image& blocker = AddFill(node, color);
    blocker.SetRaycastTarget(true);
    return blocker;
}

Image& AddPageGround(Node& node) {
    Image& ground = AddFill(node, theme::Backdrop);
    AddPicture(node.AddChild("Streaks").Place(engine::anchor::BottomRight, {0, 0}, {560, 640}), "streaks",
               theme::Panel);
    return ground;
}

Node& AddDock(Node& node) {
    Node& dock = node.AddChild("Dock");
    AddFill(dock, theme::Backdrop);
    AddFill(dock.AddChild("Edge").StretchAcross(1, 0, theme::LineWidth), theme::Line);
    return dock;
}

Image& AddPlate(Node& node, Color color) {
    return AddPicture(node, "plate", color).SliceAcross(theme::PlateCap, theme::PlateCap);
}

Image& AddPlateOutline(Node& node, Color color) {
    return AddPicture(node, "plate_outline", color).SliceAcross(theme::PlateCap, theme::PlateCap);
}

Image& AddPlateEdge(Node& plate, Color color) {
    // The edge is half as wide as the plate is high, 44 for a height of 88. The height is read
    // once, so the plate needs its size first.
    return AddPicture(plate.AddChild("Edge").StretchDown(0, 0, plate.GetSize().y / 2), "plate_edge", color);
}

Image& AddPill(Node& node, Color color) {
    return AddPicture(node, "pill", color).SliceAcross(theme::PillCap, theme::PillCap);
}

Image& AddPanel(Node& node, Color color) {
    // Sliced on all four edges, unlike a plate's two ends, so a panel can grow both ways without
    // stretching its corners.
    return AddPicture(node, "panel", color).Slice(Edges::All(theme::PanelCorner));
}

Image& AddPanelOutline(Node& node, Color color) {
    return AddPicture(node, "panel_outline", color).Slice(Edges::All(theme::PanelCorner));
}

void AddWindow(Node& node) {
    Node& window = node.AddChild("Window");
    // The negative inset lets the shadow reach past the window, by 24 on each side if the corner
    // is 48. It is added before the panel, which therefore covers its middle.
    Node& shadow = window.AddChild("Shadow").Stretch(Edges::All(-theme::GlowCorner / 2));
    AddPicture(shadow, "panel_glow", theme::Scrim).Slice(Edges::All(theme::GlowCorner));
    Node& panel = window.AddChild("Panel");
    AddPanel(panel);
    AddPanelOutline(panel);
    AddFill(panel.AddChild("Accent").StretchAcross(1, 0, 2 * theme::LineWidth, theme::Margin, theme::Margin),
            theme::Selection);
}

Image& AddIcon(Node& node, std::string_view name, Color color) {
    return AddPicture(node, name, color).Contain();
}

engine::Sprite LoadButtonIcon(int number) {
    // The offset is added to the number to name the file: 100 and 3 would load `IconButton/103`.
    return engine::LoadSprite("IconButton/" + std::to_string(LocalizeManagerBase::IconOffset + number));
}

}  // namespace QX_Application::scenes

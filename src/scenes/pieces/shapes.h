#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "scenes/theme.h"

// Each shape fills the node that it is given, over those that the node has already. Only a blocker catches pointers.

namespace QX_Application::scenes {

engine::Image& AddFill(engine::Node& node, engine::Color color);
/// A fill whose own colour is white, for an owner that fades it by setting white with an opacity.
engine::Image& AddTintedFill(engine::Node& node, engine::Color tint);
/// A fill that keeps pointers from all that lies under it.
engine::Image& AddBlocker(engine::Node& node, engine::Color color = theme::Scrim);
/// The opaque ground of a page that has the screen to itself, with a new child for its ornament.
engine::Image& AddPageGround(engine::Node& node);
/// The ground of controls that stand over the game picture, as a new child: no strips of it show between them.
engine::Node& AddDock(engine::Node& node);

/// The leaning plate. Its slopes take `theme::Lean` times its height at each end.
engine::Image& AddPlate(engine::Node& node, engine::Color color = theme::Row);
engine::Image& AddPlateOutline(engine::Node& node, engine::Color color = theme::Line);
/// The bright left edge of a plate, as a new child.
engine::Image& AddPlateEdge(engine::Node& plate, engine::Color color = theme::Selection);
engine::Image& AddPill(engine::Node& node, engine::Color color);
engine::Image& AddPanel(engine::Node& node, engine::Color color = theme::Panel);
engine::Image& AddPanelOutline(engine::Node& node, engine::Color color = theme::Line);
/// An outlined panel with a shadow and a bright top line, as a new child: what floats over a screen.
void AddWindow(engine::Node& node);

/// A picture of `art/ui/` by its bare name, such as "trash", in its own shape.
engine::Image& AddIcon(engine::Node& node, std::string_view name, engine::Color color = theme::Text);
/// The picture that the texts show for the button icon of that number.
engine::Sprite LoadButtonIcon(int number);

}  // namespace QX_Application::scenes

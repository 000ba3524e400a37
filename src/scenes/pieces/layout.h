#pragma once

#include <functional>

#include "engine/controls/scroll_view.h"
#include "scenes/theme.h"

// A root that is turned to the display direction is `AddDirectionRoot`, in gui/direction_root.h.

namespace QX_Application::scenes {

/// The two shapes in which a template comes.
enum class Shape { Landscape, Portrait };

/// That of the current display direction.
Shape CurrentShape();

/// A new child that fills what the window frame's header and footer leave free.
engine::Node& AddBody(engine::Node& parent);

/// Gives the node the width of a menu's rows, and that height, with its top edge `top` below its parent's.
engine::Node& PlaceInColumn(engine::Node& node, Shape shape, float top, float height);

/// Makes the node a scroll view whose content is as wide as a menu's rows and stacks its children, with a scroll bar.
engine::ScrollView& AddScrollList(engine::Node& node, Shape shape, float spacing = theme::Gap);
/// Makes the node the track of the view's scroll bar, which shows while there is something to scroll.
void AddScrollBar(engine::Node& node, engine::ScrollView& view);

/// Runs `rule` in every frame in which the node is active, once all below the node has been laid out. It may hold
/// references to whatever lives as long as the node.
void AddLayoutRule(engine::Node& node, std::function<void()> rule);

}  // namespace QX_Application::scenes

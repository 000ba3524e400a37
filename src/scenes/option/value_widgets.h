#pragma once

#include "framework/namespaces.h"
#include "gui/option/row/item_info.h"

namespace QX_Application::scenes {

/// Fills the node, which lies within a row, with the highlight and the three widgets of that row's value in `column`.
GUIMenuItemBase::ItemInfo::Parts AddValueWidgets(engine::Node& node, ValueColumn column);

/// The dark plate behind a selected value, as a new child that reaches `beyond` past both sides.
engine::Image& AddValueHighlight(engine::Node& node, float beyond = 0);

}  // namespace QX_Application::scenes

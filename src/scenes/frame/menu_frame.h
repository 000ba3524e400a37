#pragma once

#include "framework/namespaces.h"
#include "gui/frame/gui_menu_frame_item.h"
#include "scenes/pieces/layout.h"

namespace QX_Application::scenes {

// The window frame. Its anchors lie under the header and the footer:
//
//   items, controllerConfiguration             the whole screen; `AddBody` gives the part between the two bars
//   scrollItems                                as wide as a row; a row stretches across it and brings its height
//   rankingList                                the part between the two bars
//   rankingListLeft, rankingListRight          each the size of a tab, side by side under the header
//   profileSettingName, profileSettingCountry  each the size of a row, one above the other

GUIMenuFrameItem& MenuFrameTemplate(engine::Node& parent);
GUIMenuFrameItem& MenuFrameVerticalTemplate(engine::Node& parent);
/// One of those two.
engine::Template<GUIMenuFrameItem> MenuFrameTemplateFor(Shape shape = CurrentShape());
/// The same with a ground of its own, for a page over lettering that would show through the veil.
engine::Template<GUIMenuFrameItem> OpaqueMenuFrameTemplateFor(Shape shape = CurrentShape());

}  // namespace QX_Application::scenes

#pragma once

#include "framework/namespaces.h"
#include "input/pad/virtual_pad_list.h"
#include "scenes/theme.h"

namespace QX_Application::scenes {

/// No control's default spot is nearer than this to the top of the upright screen, which leaves a menu's header free.
/// It is the limit for the layout editor; the other three edges are the window's.
inline constexpr float PadTopLimit = theme::HeaderHeight;

/// The resource `VirtualPadList::ResourceName`.
VirtualPadList& VirtualPadListTemplate(engine::Node& parent);

}  // namespace QX_Application::scenes

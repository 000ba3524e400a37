#pragma once

#include "pausemenu/layout/gui_pad_layout_menu_item.h"

namespace QX_Application::scenes {

/// A frame round each control of the on-screen pad, and a handle at the corner of the selected one.
GUIPadLayoutMenuItem PadLayoutMenuItem();

}  // namespace QX_Application::scenes

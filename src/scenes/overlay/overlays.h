#pragma once

#include "framework/namespaces.h"
#include "gui/overlay/fade.h"
#include "gui/overlay/gui_waiting_manager.h"
#include "gui/overlay/letterbox.h"

namespace QX_Application::scenes {

// These two bring their own canvas.
Fade& FadeTemplate(engine::Node& parent);
Letterbox& LetterboxTemplate(engine::Node& parent);

/// For landscape and portrait alike.
GuiWaitingItem& WaitingIconTemplate(engine::Node& parent);

}  // namespace QX_Application::scenes

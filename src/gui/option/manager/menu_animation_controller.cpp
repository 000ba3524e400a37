#include "gui/option/manager/menu_animation_controller.h"

#include <utility>

#include "framework/sound/sound_manager.h"

namespace QX_Framework {

void MenuAnimationController::SetCursor(int cursor, bool playSE) {
    if (!std::exchange(_SkipSetCursor, false)) RowAnimationController::SetCursor(cursor, playSE);
}

void MenuAnimationController::Press(Kind kind) {
    if (GetCursor() >= 0) SetButtonState(SlotOf(GetCursor(), kind), AnimState::Fix);
}

// An arrow sounds when it has changed its value.
void MenuAnimationController::PlayFixSE(bool mainButton) {
    if (mainButton) PlaySE(MenuSound::Fix);
}

}  // namespace QX_Framework

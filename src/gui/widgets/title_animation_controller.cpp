/*
 * Finds a title button's node by its id, and picks the confirm sound: the mode sound for a main
 * button, the sound manager's default for others.
 */
#include "gui/widgets/title_animation_controller.h"

#include "framework/sound/sound_manager.h"

namespace QX_Framework {

engine::Node* TitleAnimationController::GetButtonObject(int itemID) const {
    for (const auto& button : _Buttons) {
        // Entries can be empty, so each is tested before its id is read.
        if (button && button->GetID() == itemID) return &button->GetNode();
    }
    return nullptr;
}

void TitleAnimationController::PlayFixSE(bool mainButton) {
    PlaySE(mainButton ? _ModeFixSE : SoundManager::Instance().GetDefaultFixSE());
}

}  // namespace QX_Framework

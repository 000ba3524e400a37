/*
 * Looks up the game's texts by id and keeps the wait flag up until the host's localisation is
 * ready.
 */
#include "localisation/localize_manager.h"

#include "engine/host/host.h"
#include "engine/scene/scenes.h"

namespace QX_Application {

std::string_view LocalizeManager::GetTextFromId(int textId) const {
    if (textId < 0 || textId >= TLocalizeText::Count) return {};
    return GetColumn(TLocalizeText::Table[static_cast<std::size_t>(textId)], GetLanguage());
}

void LocalizeManager::SetLocalizationSetting() {
    SetIsWaitLocalizationPackage(true);
    const auto finish = [self = engine::Handle<LocalizeManager>(*this)] {
        // True ends the polling, also when the manager is gone.
        if (!self) return true;
        if (!engine::GetHost().IsLocalizationReady()) return false;
        self->SetIsWaitLocalizationPackage(false);
        return true;
    };
    // Trying at once spares the wait when the data is ready already.
    if (!finish()) engine::RunEachFrame(finish);
}

}  // namespace QX_Application

#pragma once

#include "framework/namespaces.h"
#include "localisation/localize_manager_base.h"

namespace QX_Application {

/// Serves this game's texts from `TLocalizeText::Table`.
class LocalizeManager : public LocalizeManagerBase {
protected:
    std::string_view GetTextFromId(int textId) const override;
    void SetLocalizationSetting() override;
};

}  // namespace QX_Application

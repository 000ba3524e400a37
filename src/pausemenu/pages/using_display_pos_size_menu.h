#pragma once

#include <memory>

#include "gui/screen/gui_display_menu.h"
#include "pausemenu/pages/page_state.h"
#include "savedata/records/display_config_save_data.h"

namespace QX_Application {

/// Builds the editor of the game picture's position and size, for the direction of the record.
class UsingDisplayPosSizeMenu {
public:
    /// The page that the editor opens on.
    using Mode = GUIDisplayMenu::ValueType;

    static std::unique_ptr<GUIDisplayMenu> CreateDisplayMenu(const GUIDisplayMenu::ItemTemplate& itemTemplate,
                                                             engine::Node& rootObject,
                                                             const DisplayConfigSaveData& configurationData, Mode mode);
    static PageState<DisplayConfigSaveData> CalcuratedisplayPosSizeConfiguration(
        const GUIDisplayMenu& displayPosSizeConfiguration, const DisplayConfigSaveData& displayConfig, bool close);
    static DisplayDirection GetSaveDataDisplayDirection(const DisplayConfigSaveData& displayConfig) {
        return displayConfig.GetDirection();
    }
};

}  // namespace QX_Application

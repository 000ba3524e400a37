#pragma once

#include <memory>

#include "pausemenu/layout/gui_pad_layout_menu.h"
#include "pausemenu/pages/page_state.h"
#include "savedata/records/virtual_pad_config_save_data.h"

namespace QX_Application {

/// Opens the editor of the on-screen pad's layout and reads it back.
class UsingVirtualPadLayoutMenu {
public:
    /// The editor starts from the pad as it is on the screen.
    static std::unique_ptr<GUIPadLayoutMenu> CreateVirtualPadLayout(const GUIPadLayoutMenuItem& menuItem);
    static PageState<VirtualPadConfigSaveData> CalcurateVirtualPadLayout(
        DisplayDirection direction, const GUIPadLayoutMenu& virtualPadLayoutMenu,
        const VirtualPadConfigSaveData& virtualPadConfig, bool close);
    /// Only the layout of `direction` changes.
    static VirtualPadConfigSaveData CreateDisplaySaveData(DisplayDirection direction,
                                                          const GUIPadLayoutMenu& virtualPadLayoutMenu,
                                                          VirtualPadConfigSaveData virtualPadConfig);
};

}  // namespace QX_Application

#pragma once

#include <memory>

#include "input/virtual_controller_config.h"
#include "pausemenu/controller/gui_controller_editor_menu.h"
#include "savedata/records/controller_config_save_data.h"

namespace QX_Application {

/// Builds the capture screen, and goes between the stored controller record and the input model's form of it.
struct UsingControllerEditorMenu {
    using Slot = ControllerConfigSaveData::ControllerConfig;

    /// An open editor.
    static std::unique_ptr<GuiControllerEditorMenu> CreateControllerEditMenu(
        GuiControllerEditorMenu::Mode mode, VirtualControllerConfig config,
        const engine::Template<GuiControllerEditorMenuItem>& itemTemplate, engine::Node& root);
    static GuiControllerEditorMenu::Prompts GetDialogTextLabels();

    /// The slot with the buttons and axes that the editor has captured.
    static Slot CreateControllerConfig(const GuiControllerEditorMenu& editor, Slot slot);
    static VirtualControllerConfig CreateVirtualControllerConfig(const Slot& slot);
    /// The two players' controllers, for `InputWrapper::SetVirtualControllerConfig`.
    static VirtualControllerConfigs CreateVirtualControllerConfigs(const ControllerConfigSaveData& record);
};

}  // namespace QX_Application

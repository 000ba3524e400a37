#pragma once

#include "input/virtual_controller_config.h"
#include "savedata/records/controller_config_save_data.h"

namespace QX_Application {

/// Goes between the stored controller record and the input model's form of it.
struct UsingControllerEditorMenu {
    static VirtualControllerConfig CreateVirtualControllerConfig(
        const ControllerConfigSaveData::ControllerConfig& slot);
    /// The two players' controllers, for `InputWrapper::SetVirtualControllerConfig`.
    static VirtualControllerConfigs CreateVirtualControllerConfigs(const ControllerConfigSaveData& record);
};

}  // namespace QX_Application

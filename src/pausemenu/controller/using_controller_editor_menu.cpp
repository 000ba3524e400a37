#include "pausemenu/controller/using_controller_editor_menu.h"

namespace QX_Application {

VirtualControllerConfig UsingControllerEditorMenu::CreateVirtualControllerConfig(
    const ControllerConfigSaveData::ControllerConfig& slot) {
    const auto axis = [](ControllerConfigSaveData::Axis stored) { return Axis{stored.ID, stored.Plus}; };
    return {slot.JoystickName,
            slot.JoystickIndex,
            {.ButtonA = slot.ButtonA,
             .ButtonB = slot.ButtonB,
             .ButtonC = slot.ButtonC,
             .ButtonD = slot.ButtonD,
             .ButtonL1 = slot.ButtonL1,
             .ButtonL2 = slot.ButtonL2,
             .ButtonR1 = slot.ButtonR1,
             .ButtonR2 = slot.ButtonR2,
             .ButtonOption = slot.ButtonOption,
             .AxisL2 = axis(slot.AxisL2),
             .AxisR2 = axis(slot.AxisR2),
             .DpadUp = axis(slot.DpadUp),
             .DpadDown = axis(slot.DpadDown),
             .DpadLeft = axis(slot.DpadLeft),
             .DpadRight = axis(slot.DpadRight),
             .StickUp = axis(slot.StickUp),
             .StickDown = axis(slot.StickDown),
             .StickLeft = axis(slot.StickLeft),
             .StickRight = axis(slot.StickRight)}};
}

VirtualControllerConfigs UsingControllerEditorMenu::CreateVirtualControllerConfigs(
    const ControllerConfigSaveData& record) {
    const auto of = [&](int slotId) -> std::optional<VirtualControllerConfig> {
        if (slotId < 0) return std::nullopt;
        return CreateVirtualControllerConfig(record.Configs.at(slotId));
    };
    return {of(record.Player1SlotId), of(record.Player2SlotId)};
}

}  // namespace QX_Application

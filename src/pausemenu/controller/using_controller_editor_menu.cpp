/*
 * Creates the controller editor with its localized texts and converts controller mappings between
 * saved slots and the input model. One routine copies the controls in both directions; the name
 * and index of the joystick are handled outside it. Going to the input model they come from the
 * slot, and coming back the slot keeps its own.
 */
#include "pausemenu/controller/using_controller_editor_menu.h"

#include <algorithm>

#include "localisation/localize_manager_base.h"
#include "localisation/text_ids.h"

namespace QX_Application {
namespace {

using T = TLocalizeText;

/// By `EditFlow`: the stick comes before the direction pad.
constexpr std::array PromptIds{
    T::ControllerEditorItem_1,  T::ControllerEditorItem_2,  T::ControllerEditorItem_3,  T::ControllerEditorItem_4,
    T::ControllerEditorItem_5,  T::ControllerEditorItem_6,  T::ControllerEditorItem_7,  T::ControllerEditorItem_8,
    T::ControllerEditorItem_9,  T::ControllerEditorItem_14, T::ControllerEditorItem_15, T::ControllerEditorItem_16,
    T::ControllerEditorItem_17, T::ControllerEditorItem_10, T::ControllerEditorItem_11, T::ControllerEditorItem_12,
    T::ControllerEditorItem_13,
};

/// Between a stored slot and the input model's map, whose numbers differ in width.
void CopyControls(const auto& from, auto& to) {
    // Taking `int` lets one lambda serve both directions. The casts are needed because a braced
    // assignment refuses to narrow an `int` silently; numbers must therefore fit 16 bits, and -1
    // passes through unchanged.
    const auto button = [](int number, auto& field) { field = static_cast<std::int16_t>(number); };
    const auto axis = [](auto half, auto& field) { field = {static_cast<std::int16_t>(half.ID), half.Plus}; };
    button(from.ButtonA, to.ButtonA);
    button(from.ButtonB, to.ButtonB);
    button(from.ButtonC, to.ButtonC);
    button(from.ButtonD, to.ButtonD);
    button(from.ButtonL1, to.ButtonL1);
    button(from.ButtonL2, to.ButtonL2);
    button(from.ButtonR1, to.ButtonR1);
    button(from.ButtonR2, to.ButtonR2);
    button(from.ButtonOption, to.ButtonOption);
    // L2 and R2 have both a button and an axis, so both must be copied for either kind of trigger
    // to survive.
    axis(from.AxisL2, to.AxisL2);
    axis(from.AxisR2, to.AxisR2);
    axis(from.DpadUp, to.DpadUp);
    axis(from.DpadDown, to.DpadDown);
    axis(from.DpadLeft, to.DpadLeft);
    axis(from.DpadRight, to.DpadRight);
    axis(from.StickUp, to.StickUp);
    axis(from.StickDown, to.StickDown);
    axis(from.StickLeft, to.StickLeft);
    axis(from.StickRight, to.StickRight);
}

}  // namespace

std::unique_ptr<GuiControllerEditorMenu> UsingControllerEditorMenu::CreateControllerEditMenu(
    GuiControllerEditorMenu::Mode mode, VirtualControllerConfig config,
    const engine::Template<GuiControllerEditorMenuItem>& itemTemplate, engine::Node& root) {
    auto editor = std::make_unique<GuiControllerEditorMenu>();
    editor->Init(mode, std::move(config), GetDialogTextLabels(), GetText(T::ControllerEditorItem_Skip),
                 GetText(T::DialogControllerButtonSkip), itemTemplate, root);
    // Opening relies on what `Init` has set up. Capture does not begin here: the caller still has
    // to call `StartEdit`.
    editor->OpenMenu();
    return editor;
}

GuiControllerEditorMenu::Prompts UsingControllerEditorMenu::GetDialogTextLabels() {
    GuiControllerEditorMenu::Prompts prompts;
    // Writes as many prompts as there are ids, with no check on the target, so `PromptIds` and
    // `EditFlow` must both stay at 17 entries. `StickUp` is 9 and gets `ControllerEditorItem_14`;
    // `Up` is 13 and gets `ControllerEditorItem_10`.
    std::ranges::transform(PromptIds, prompts.begin(), [](int id) { return GetText(id); });
    return prompts;
}

UsingControllerEditorMenu::Slot UsingControllerEditorMenu::CreateControllerConfig(const GuiControllerEditorMenu& editor,
                                                                                  Slot slot) {
    // Replaces the slot's whole mapping, including controls that the editor has not captured, so a
    // capture broken off halfway does not keep the old ones.
    CopyControls(editor.GetInfo().Config, slot);
    return slot;
}

VirtualControllerConfig UsingControllerEditorMenu::CreateVirtualControllerConfig(const Slot& slot) {
    VirtualControllerConfig config{slot.JoystickName, slot.JoystickIndex};
    CopyControls(slot, config.Config);
    return config;
}

VirtualControllerConfigs UsingControllerEditorMenu::CreateVirtualControllerConfigs(
    const ControllerConfigSaveData& record) {
    const auto of = [&](int slotId) -> std::optional<VirtualControllerConfig> {
        // A player without a controller has the id -1, for which `at` would throw. Ids 2 and -1
        // give slot 2's configuration and an empty second entry.
        if (slotId < 0) return std::nullopt;
        return CreateVirtualControllerConfig(record.Configs.at(slotId));
    };
    return {of(record.Player1SlotId), of(record.Player2SlotId)};
}

}  // namespace QX_Application

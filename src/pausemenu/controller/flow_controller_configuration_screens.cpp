/*
 * Builds the screens of the controller set-up and acts on what the player does in them. The list
 * fixes _EditListIndex and leaves its rows in _ControllerListInfo, the slot and player menu fixes
 * _EditSlotId, and capture and trial then work on that slot of _ControllerConfig. CloseTo destroys
 * the open menu or editor, so whatever a later screen needs has to be read into these members
 * before that call.
 */
#include <algorithm>

#include "engine/ui/markup.h"
#include "gui/dialog/dialog_manager.h"
#include "localisation/localize_manager_base.h"
#include "localisation/text_ids.h"
#include "pausemenu/controller/flow_controller_configuration.h"
#include "pausemenu/controller/using_controller_editor_menu.h"
#include "pausemenu/pause_menu_id.h"

namespace QX_Application {

using Menus = UsingControllerConfigurationMenu;

// The list

void FlowControllerConfiguration::OpenListMenu(bool setTitle) {
    _ControllerConfig = Menus::CalcuratePlayerIdControllerConfigSaveData(_ControllerConfig);
    if (setTitle) _MenuFrame.SetTitleLabelInAnimation(FrameMode::Option, GetText(TLocalizeText::ControllerListCaption));
    Explain(TLocalizeText::ControllerListExp);

    bool found = false;
    _MenuItem = Menus::CreateControllerListMenu(found, _ControllerConfig, _EditListIndex, _MenuItemMultiTemplate,
                                                _MenuFrame.GetRootScrollItems());
    _MenuItem->OpenMenu();
    _Phase = Phase::ListStay;
    // Comes last because OpenDialog replaces the phase set just above.
    if (!found) OpenDialog(Phase::NotFoundDialogWait);
}

void FlowControllerConfiguration::UpdateList() {
    // The list can be left only when neither player is assigned to an empty slot; otherwise a
    // notice opens and the list stays.
    if (IsLeaving())
        return IsEmptySlotPlayers() ? OpenDialog(Phase::PlayerSlotEmptyDialogOpenWait) : CloseTo(Phase::End);

    const auto& list = dynamic_cast<const GUIMultiMenu&>(*_MenuItem);
    // Nothing has been chosen while the fixed id matches no row. Afterwards the id also serves as
    // the position in infoItems, so the itemID of a row must equal its index there.
    if (list.GetInfo().GetIndexFromId(list.GetFixID()) == -1) return;
    _EditListIndex = list.GetFixID();
    _ControllerConfig = Menus::CreateListDisplaySaveData(list, _ControllerConfig);
    _ControllerListInfo = Menus::GetDisplayJoystickInfo(list);
    CloseTo(Phase::ConfigurationOpen);
}

void FlowControllerConfiguration::UpdateNotFound() {
    if (!IsLeaving()) return AwaitAnswer([&] { CloseTo(Phase::End); });
    // No answer has closed the dialog on this path, so it is closed by hand.
    DialogManager::Instance().Close();
    CloseTo(Phase::End);
}

bool FlowControllerConfiguration::IsEmptySlotPlayers() const {
    // A negative slot means that the player has none, which is allowed: slots 0 and -1 pass if
    // slot 0 is configured, while 0 and 2 do not if slot 2 is empty.
    const auto isEmpty = [&](int slotId) { return slotId >= 0 && !Menus::IsConfigured(_ControllerConfig, slotId); };
    return isEmpty(_ControllerConfig.Player1SlotId) || isEmpty(_ControllerConfig.Player2SlotId);
}

// The slot and the player of one controller

void FlowControllerConfiguration::OpenConfigurationMenu(int cursorItemId) {
    const auto& rows = _ControllerListInfo.infoItems;
    // The title of a row is a controller's name and may hold characters that would count as
    // markup.
    _MenuFrame.SetTitleLabelInAnimation(FrameMode::Option, engine::EscapeMarkup(rows.at(_EditListIndex).titleLabel));
    ExplainItem(cursorItemId);

    std::vector<int> configured;
    for (int slotId = 0; slotId < ControllerConfigSaveData::ConfigNum; ++slotId) {
        if (Menus::IsConfigured(_ControllerConfig, slotId)) configured.push_back(slotId);
    }
    _MenuItem = Menus::CreateControllerConfigurationMenu(rows, std::move(configured), _EditListIndex, cursorItemId,
                                                         _MenuItemSingleTemplate, _MenuFrame.GetRootScrollItems());
    _MenuItem->OpenMenu();
    _Phase = Phase::ConfigurationStay;
}

void FlowControllerConfiguration::ExplainItem(int itemId) {
    _SelectItemId = itemId;
    if (const auto* labels = PauseMenuID::FindLabels(itemId)) Explain(labels->_MessageLabel);
}

void FlowControllerConfiguration::UpdateConfiguration() {
    if (_MenuFrame.GetPressReturn()) {
        UpdateSaveData();
        return CloseTo(Phase::ListOpen);
    }
    const auto& menu = dynamic_cast<const GUISingleMenu&>(*_MenuItem);
    if (menu.GetFixID() == -1) {
        if (menu.GetSelectID() != _SelectItemId) ExplainItem(menu.GetSelectID());
        return;
    }

    _EditSlotId = Menus::GetValuesControllerConfiguration(menu).Slot;
    const bool configured = Menus::IsConfigured(_ControllerConfig, _EditSlotId);
    // A capture would replace a configured slot and so asks first, while a trial needs a
    // configured slot. LeaveConfigurationFor destroys the object behind menu, so nothing may read
    // it after that call.
    if (menu.GetFixID() == PauseMenuID::ControllerEdit) {
        configured ? OpenDialog(Phase::ResetConfirmDialogOpenWait) : LeaveConfigurationFor(Phase::EditorOpen);
    } else if (menu.GetFixID() == PauseMenuID::ControllerConfirm) {
        configured ? LeaveConfigurationFor(Phase::ConfirmOpen) : OpenDialog(Phase::SlotEmptyDialogOpenWait);
    }
}

void FlowControllerConfiguration::UpdateSaveData() {
    _UpdateSaveData = true;
    _ControllerConfig = Menus::CalcuratePlayerIdControllerConfigSaveData(
        Menus::CreateDisplaySaveData(_EditSlotId, dynamic_cast<const GUISingleMenu&>(*_MenuItem), _ControllerConfig,
                                     _ControllerListInfo, _EditListIndex));
}

void FlowControllerConfiguration::LeaveConfigurationFor(Phase next) {
    // Copied, since _ControllerListInfo is replaced below. UpdateSaveData still needs the old rows
    // and index and so runs before that.
    const std::string name = _ControllerListInfo.infoItems.at(_EditListIndex).titleLabel;
    UpdateSaveData();
    _ControllerListInfo = Menus::GetControllerListInfo(_ControllerConfig);

    // Controllers may have come or gone since the list was shown, this one among them.
    const auto& rows = _ControllerListInfo.infoItems;
    // The name alone cannot tell two controllers of one kind apart: with equal names on slots 0
    // and 1 and _EditSlotId at 1, the second row is taken.
    const auto row = std::ranges::find_if(rows, [&](const auto& candidate) {
        return candidate.titleLabel == name && Menus::GetValuesOfRow(candidate).Slot == _EditSlotId;
    });
    if (row == rows.end()) return CloseTo(Phase::ListOpen);
    _EditListIndex = row->itemID;
    CloseTo(next);
}

// The capture and the trial

void FlowControllerConfiguration::OpenControllerSettingsMenu(GuiControllerEditorMenu::Mode mode) {
    // Leaves the phase alone; both callers go on to OpenDialog, which sets it.
    _MenuFrame.SetTitleLabelInAnimation(FrameMode::VirtualPadSetting, GetText(TLocalizeText::ControllerEditorCaption));
    _ControllerSettingsMenu = UsingControllerEditorMenu::CreateControllerEditMenu(
        mode, UsingControllerEditorMenu::CreateVirtualControllerConfig(_ControllerConfig.Configs.at(_EditSlotId)),
        _ControllerSettingsFrameTemplate, _MenuFrame.GetRootControllerConfiguration());
}

void FlowControllerConfiguration::StartCapture() {
    _ControllerSettingsMenu->StartEdit();
    _Phase = Phase::EditorStay;
}

void FlowControllerConfiguration::UpdateEditor() {
    // The slot keeps its former configuration, as KeepCapture is not run.
    if (_MenuFrame.GetPressReturn()) return CloseTo(Phase::EditorClose);
    if (_ControllerSettingsMenu->IsEndEdit()) OpenDialog(Phase::EndEditorConfirmDialogOpenWait);
}

void FlowControllerConfiguration::KeepCapture() {
    auto& slot = _ControllerConfig.Configs.at(_EditSlotId);
    slot = UsingControllerEditorMenu::CreateControllerConfig(*_ControllerSettingsMenu, slot);
    CloseTo(Phase::EditorClose);
}

void FlowControllerConfiguration::UpdateConfirm() {
    // The trial ends by the dialog's answer, by return, or when the menu is no longer open. In the
    // last two cases the dialog is still waiting and has to be closed here.
    if (!_MenuFrame.GetPressReturn() && _ControllerSettingsMenu->IsOpen()) {
        return AwaitAnswer([&] { CloseTo(Phase::ConfirmClose); });
    }
    DialogManager::Instance().Close();
    CloseTo(Phase::ConfirmClose);
}

}  // namespace QX_Application

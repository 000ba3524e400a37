#pragma once

#include <memory>
#include <vector>

#include "gui/option/gui_multi_menu.h"
#include "gui/option/gui_single_menu.h"
#include "savedata/records/controller_config_save_data.h"

namespace QX_Application {

/// Builds the list of connected controllers and the slot/player menu of one of them, and reads both back.
///
/// A slot belongs to the controller whose name and place in the list of joysticks it holds. Its buttons and axes stay
/// when it passes to another controller.
struct UsingControllerConfigurationMenu {
    using Record = ControllerConfigSaveData;
    using Rows = GUIMultiMenu::InfoMulti;

    // The values of a player column.
    static constexpr int NoPlayer = 0;
    static constexpr int Player1 = 1;
    static constexpr int Player2 = 2;

    struct IdConfig {
        int Slot = 0;
        int Player = NoPlayer;
    };

    /// Gives each connected controller a slot. A player keeps only a controller that is at its stored place, and there
    /// is no player 2 without a player 1.
    static Record CalcuratePlayerIdControllerConfigSaveData(Record record);
    /// Whether any button or axis of that slot is assigned.
    static bool IsConfigured(const Record& record, int slotId);

    // The list

    /// A row for each connected controller; the ids count from 0.
    static Rows GetControllerListInfo(const Record& record);
    /// `found` tells whether it has any row.
    static std::unique_ptr<GUIMultiMenu> CreateControllerListMenu(
        bool& found, const Record& record, int cursorItemId, const engine::Template<GUIMultiMenuItem>& itemTemplate,
        engine::Node& root);
    static Record CreateListDisplaySaveData(const GUIMultiMenu& list, Record record);
    static Rows GetDisplayJoystickInfo(const GUIMultiMenu& list) { return list.GetInfo(); }
    static IdConfig GetValuesOfRow(const GUIMultiMenu::InfoItemMulti& row);

    // The slot/player menu

    static std::unique_ptr<GUISingleMenu> CreateControllerConfigurationMenu(
        const std::vector<GUIMultiMenu::InfoItemMulti>& rows, std::vector<int> editedSlotIndexes, int editItemIndex,
        int cursorItemId, const engine::Template<GUISingleMenuItem>& itemTemplate, engine::Node& root);
    static IdConfig GetValuesControllerConfiguration(const GUISingleMenu& menu);
    /// Moves the controller of row `editIndex` to the menu's slot, which `slotId` reports, and to its player. A
    /// controller that had either gets what this one leaves.
    static Record CreateDisplaySaveData(int& slotId, const GUISingleMenu& menu, Record record, const Rows& rows,
                                        int editIndex);

    static ValueLabels GetConfigurationTextLabels();
    static ValueLabels GetSlotIdTextLabels();
    static ValueLabels GetPlayerIdTextLabels();
};

}  // namespace QX_Application

/*
 * Matches the connected joysticks to the stored slots and carries slot and player choices between
 * the record and two menus. `CalcuratePlayerIdControllerConfigSaveData` has to run on a record
 * first, because the list finds a controller's row values by the exact name and index it writes.
 * The list's rows then seed the slot/player menu, and `CreateDisplaySaveData` compares that menu
 * with the row it came from to change the record. Records are passed and returned by value, so a
 * caller's own record changes when it stores the result. Slot and player numbers double as indexes
 * into the label lists.
 */
#include "pausemenu/controller/using_controller_configuration_menu.h"

#include <algorithm>
#include <optional>

#include "engine/devices/input.h"
#include "localisation/localize_manager_base.h"
#include "localisation/text_ids.h"
#include "pausemenu/pause_menu_id.h"

namespace QX_Application {
namespace {

using Using = UsingControllerConfigurationMenu;
using Record = ControllerConfigSaveData;
using SlotId = std::int16_t;
using T = TLocalizeText;

constexpr SlotId None = -1;

struct Connected {
    std::string name;
    std::int16_t index;
};

std::vector<Connected> ConnectedControllers() {
    const auto& names = engine::GetInput().GetJoystickNames();
    std::vector<Connected> connected;
    for (std::int16_t index = 0; index < std::ssize(names) && index < Record::ConfigNum; ++index) {
        // An empty name is skipped but still counts as a place: with names "", "Pad", the index is
        // 1. Stopping at `ConfigNum` keeps the number of controllers within the number of slots,
        // which `FindSlot` relies on.
        if (!names[index].empty()) connected.push_back({names[index], index});
    }
    return connected;
}

struct Binding {
    SlotId slot;
    /// The slot had the controller at this very place, or at none.
    bool atStoredPlace;
};

// Picks a free slot in falling order of fit: same name with this index or none, same name at
// another index, no name, then the first one left. Only the best fit ends the search early. For
// "Pad" at 0, with slot 0 holding "Pad" at 1 and slot 2 holding "Pad" at -1, slot 0 is noted as
// `sameName`, but slot 2 is returned as at its stored place. Of several slots with the name at
// other indexes, the last one wins.
Binding FindSlot(const Record& record, const Connected& controller, const std::vector<SlotId>& taken) {
    std::optional<SlotId> sameName;
    std::optional<SlotId> unnamed;
    std::optional<SlotId> first;
    for (SlotId id = 0; id < Record::ConfigNum; ++id) {
        if (std::ranges::count(taken, id) != 0) continue;
        const Record::ControllerConfig& slot = record.Configs[id];
        if (slot.JoystickName == controller.name) {
            if (slot.JoystickIndex == None || slot.JoystickIndex == controller.index) return {id, true};
            sameName = id;
        }
        if (!unnamed && slot.JoystickName.empty()) unnamed = id;
        if (!first) first = id;
    }
    // There are no more controllers than slots.
    return {sameName.value_or(unnamed.value_or(first.value())), false};
}

// Needs name and index to match, since two controllers of one model can share a name. Without a
// match the result is slot 0 and no player.
Using::IdConfig FindRowValues(const Record& record, const Connected& controller) {
    for (int id = 0; id < Record::ConfigNum; ++id) {
        const Record::ControllerConfig& slot = record.Configs[id];
        if (slot.JoystickName != controller.name || slot.JoystickIndex != controller.index) continue;
        if (id == record.Player1SlotId) return {id, Using::Player1};
        return {id, id == record.Player2SlotId ? Using::Player2 : Using::NoPlayer};
    }
    return {};
}

// Swaps who owns the slots and leaves their buttons and axes where they are. Player ids follow the
// controllers: exchanging 0 and 3 turns player ids 0 and 3 into 3 and 0. The second test must stay
// an `else`, or an id just changed would be changed back. Equal slots leave the record as it was.
void ExchangeControllers(Record& record, SlotId one, SlotId other) {
    std::swap(record.Configs.at(one).JoystickName, record.Configs.at(other).JoystickName);
    std::swap(record.Configs.at(one).JoystickIndex, record.Configs.at(other).JoystickIndex);
    for (SlotId* player : {&record.Player1SlotId, &record.Player2SlotId}) {
        if (*player == one) {
            *player = other;
        } else if (*player == other) {
            *player = one;
        }
    }
}

void ChangePlayer(Record& record, SlotId slot, int from, int to) {
    // Player 2 moves up before its id is overwritten below. With players in slots 0 and 3, making
    // slot 0 player 2 gives 3 and 0, an exchange; making it no player gives 3 and -1.
    if (from == Using::Player1 && to != Using::Player1) record.Player1SlotId = record.Player2SlotId;
    if (to == Using::Player1) {
        // The old player 1 takes over as player 2. If the slot had no player before, the old
        // player 1 is simply displaced.
        if (from == Using::Player2) record.Player2SlotId = record.Player1SlotId;
        record.Player1SlotId = slot;
    } else if (to == Using::Player2) {
        record.Player2SlotId = slot;
    } else if (from != Using::NoPlayer) {
        record.Player2SlotId = None;
    }
}

ValueLabels Texts(std::initializer_list<int> ids) {
    ValueLabels texts;
    for (const int id : ids) texts.push_back(GetText(id));
    return texts;
}

ValueInfoPtr ConstLabel(const ValueLabels& labels, int value) {
    return std::make_shared<GUIOptionMenu::ConstLabelInfo>(labels, labels.at(value));
}

}  // namespace

Record Using::CalcuratePlayerIdControllerConfigSaveData(Record record) {
    std::vector<SlotId> taken;
    SlotId player1 = None;
    SlotId player2 = None;
    for (const Connected& controller : ConnectedControllers()) {
        const auto [slot, atStoredPlace] = FindSlot(record, controller, taken);
        record.Configs[slot].JoystickName = controller.name;
        record.Configs[slot].JoystickIndex = controller.index;
        taken.push_back(slot);
        // A controller that was moved or newly placed gets a slot but loses any player role that
        // slot had.
        if (!atStoredPlace) continue;
        if (slot == record.Player1SlotId) {
            player1 = slot;
        } else if (slot == record.Player2SlotId) {
            player2 = slot;
        }
    }

    // Player 1 is gone but player 2 is still there. With player 2 in slot 3 and another controller
    // in slot 1, slot 1 becomes player 1 and slot 3 stays player 2. With no other controller, slot
    // 3 itself moves up and player 2 becomes -1.
    if (player1 == None && player2 != None) {
        std::erase(taken, player2);
        player1 = taken.empty() ? std::exchange(player2, None) : taken.front();
    }
    record.Player1SlotId = player1;
    record.Player2SlotId = player2;
    return record;
}

bool Using::IsConfigured(const Record& record, int slotId) {
    return !Record::ControllerConfig::IsMatchConfig(record.Configs.at(slotId), Record::ControllerConfig::Reset());
}

Using::Rows Using::GetControllerListInfo(const Record& record) {
    const ValueLabels slots = GetSlotIdTextLabels();
    const ValueLabels players = GetPlayerIdTextLabels();
    Rows rows;
    for (int id = 0; const Connected& controller : ConnectedControllers()) {
        const auto [slot, player] = FindRowValues(record, controller);
        rows.infoItems.push_back({id++, controller.name, ConstLabel(slots, slot), ConstLabel(players, player)});
    }
    return rows;
}

std::unique_ptr<GUIMultiMenu> Using::CreateControllerListMenu(bool& found, const Record& record, int cursorItemId,
                                                              const engine::Template<GUIMultiMenuItem>& itemTemplate,
                                                              engine::Node& root) {
    auto list = std::make_unique<GUIMultiMenu>();
    list->Init(GetControllerListInfo(record), itemTemplate, root);
    const auto& rows = list->GetInfo().infoItems;
    found = !rows.empty();
    // Without rows there is no last row to limit the cursor to. Otherwise ids run from 0 without
    // gaps, so a remembered cursor of 2 lands on 1 when two rows are left.
    if (!found) return list;

    // That controller may have gone.
    list->SetCursorFromID(std::min(cursorItemId, rows.back().itemID));
    for (const auto& row : rows) {
        const auto [slot, player] = GetValuesOfRow(row);
        if (player != NoPlayer && IsConfigured(record, slot)) list->SetChangeColorLeftValues(row.itemID, {slot});
    }
    return list;
}

// Writes back names and players but leaves `JoystickIndex` alone. A player that no row holds keeps
// the id with which the record came in.
Record Using::CreateListDisplaySaveData(const GUIMultiMenu& list, Record record) {
    for (const auto& row : list.GetInfo().infoItems) {
        const auto [slot, player] = GetValuesOfRow(row);
        record.Configs.at(slot).JoystickName = row.titleLabel;
        if (player == Player1) record.Player1SlotId = static_cast<SlotId>(slot);
        if (player == Player2) record.Player2SlotId = static_cast<SlotId>(slot);
    }
    return record;
}

Using::IdConfig Using::GetValuesOfRow(const GUIMultiMenu::InfoItemMulti& row) {
    return {row.value1->GetValue(), row.value2->GetValue()};
}

std::unique_ptr<GUISingleMenu> Using::CreateControllerConfigurationMenu(
    const std::vector<GUIMultiMenu::InfoItemMulti>& rows, std::vector<int> editedSlotIndexes, int editItemIndex,
    int cursorItemId, const engine::Template<GUISingleMenuItem>& itemTemplate, engine::Node& root) {
    const auto [slot, player] = GetValuesOfRow(rows.at(editItemIndex));
    const ValueLabels captions = GetConfigurationTextLabels();
    const ValueLabels slots = GetSlotIdTextLabels();
    ValueLabels players = GetPlayerIdTextLabels();
    // Looked up while the list still has its three labels. With a single controller the last one,
    // player 2, is then taken off the choices, as there would be nobody to be player 1.
    const std::string playerLabel = players.at(player);
    if (rows.size() <= 1) players.pop_back();

    auto menu = std::make_unique<GUISingleMenu>();
    menu->Init({{{PauseMenuID::ControllerSlot, captions[0], slots, slots.at(slot), false},
                 {PauseMenuID::ControllerPlayer, captions[1], players, playerLabel, false},
                 {PauseMenuID::ControllerEdit, captions[2]},
                 {PauseMenuID::ControllerConfirm, captions[3]}}},
               itemTemplate, root);
    menu->SetCursorFromID(cursorItemId);
    menu->SetChangeColorValues(PauseMenuID::ControllerSlot, std::move(editedSlotIndexes));
    return menu;
}

Using::IdConfig Using::GetValuesControllerConfiguration(const GUISingleMenu& menu) {
    IdConfig values;
    // Goes by item ID because the edit and confirm items were given no value.
    for (const GUISingleMenu::InfoItem& item : menu.GetInfo().infoItems) {
        if (item.GetItemID() == PauseMenuID::ControllerSlot) values.Slot = item.GetValue();
        if (item.GetItemID() == PauseMenuID::ControllerPlayer) values.Player = item.GetValue();
    }
    return values;
}

// `rows` must be the ones the menu was built from, as they tell where the controller started. The
// exchange comes first, so that `ChangePlayer` sees player ids that already point to the new slot.
// Take player 1 in slot 0 and player 2 in slot 2, with the menu set to slot 2 and player 2 for the
// first row: the exchange gives 2 and 0, and `ChangePlayer` then gives 0 and 2.
Record Using::CreateDisplaySaveData(int& slotId, const GUISingleMenu& menu, Record record, const Rows& rows,
                                    int editIndex) {
    const IdConfig listed = GetValuesOfRow(rows.infoItems.at(editIndex));
    const IdConfig chosen = GetValuesControllerConfiguration(menu);
    ExchangeControllers(record, static_cast<SlotId>(listed.Slot), static_cast<SlotId>(chosen.Slot));
    ChangePlayer(record, static_cast<SlotId>(chosen.Slot), listed.Player, chosen.Player);
    slotId = chosen.Slot;
    return record;
}

ValueLabels Using::GetConfigurationTextLabels() {
    return Texts({T::ControllerItem1, T::ControllerItem2, T::ControllerItem3, T::ControllerItem4});
}

// The position is the slot id, and lookups through `at` throw for an id past these eight.
ValueLabels Using::GetSlotIdTextLabels() {
    return Texts({T::ControllerItem1_1, T::ControllerItem1_2, T::ControllerItem1_3, T::ControllerItem1_4,
                  T::ControllerItem1_5, T::ControllerItem1_6, T::ControllerItem1_7, T::ControllerItem1_8});
}

ValueLabels Using::GetPlayerIdTextLabels() {
    return Texts({T::ControllerItem2_0, T::ControllerItem2_1, T::ControllerItem2_2});
}

}  // namespace QX_Application

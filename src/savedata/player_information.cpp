/*
 * Turns the stored settings text into the player's live data, and falls back to defaults when the
 * conversion fails. The fallback is built in memory first and written over the store only after
 * the backup.
 */
#include "savedata/player_information.h"

#include <vector>

#include "framework/save/save_data_manager.h"

namespace QX_Application {
namespace {

// Goes through the save slots by select index, Original before Overseas at each one, and hands
// over the slot number with its file name.
void ForEachSlot(auto visit) {
    for (int selectIndex = 0; selectIndex < SavedataInfomation::NumOfStateSavesInOneMode; ++selectIndex) {
        for (const int gameMode : {EmuraterDefine::GameModeOriginal, EmuraterDefine::GameModeOverseas}) {
            visit(SavedataInfomation::GetStateSaveSlotIndex(gameMode, selectIndex),
                  *SavedataInfomation::GetStateSaveFileName(gameMode, selectIndex));
        }
    }
}

}  // namespace

void PlayerInfomation::Init(std::string_view savedata) {
    _SaveData.Reset();
    if (!_SaveData.ConfigDataConvertAndExport(savedata)) ReplaceStoredData();
    _Status = {};
}

void PlayerInfomation::ReplaceStoredData() {
    SaveDataManager& store = *SaveDataManager::singleton();
    _SaveData.Mapping();

    std::vector<std::string> keys{std::string(SaveDataManager::ConfigFileName)};
    ForEachSlot([&](int, const std::string& key) { keys.push_back(key); });
    // A failed backup ends the replacement here: the old data stays in the store, and this run
    // uses the defaults in memory.
    if (!store.BackUp(keys)) return;

    store.ConfigSave(_SaveData);
    ForEachSlot([&](int slot, const std::string& key) { store.StateSave(key, _SaveData.EncryptionStateSave(slot)); });
}

}  // namespace QX_Application

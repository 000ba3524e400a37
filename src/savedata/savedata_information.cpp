/*
 * Keeps the settings and the state-save slots in memory in step with their encrypted copies in the
 * store. On the way out `Mapping` stamps the version and time and encrypts the records as JSON
 * into `_Savedata`, and the save data manager is then handed the whole object. On the way in the
 * text is decrypted and parsed, and is taken over only if its version matches. Slots are encrypted
 * one by one, but their flags live in the settings, so a slot and the settings are written
 * together. The cipher pair belongs in place before an object is made, because the constructor
 * already encrypts.
 */
#include "savedata/savedata_information.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "framework/log/on_screen_log.h"
#include "framework/save/save_data_information_utility.h"
#include "framework/save/save_data_manager.h"

namespace QX_Application {
namespace {

using Utility = SaveDataInfomationUtility;

SavedataInfomation::CipherPair& Cipher() {
    return engine::RunLocal<SavedataInfomation::CipherPair>();
}

Bytes Encrypt(const StateSave& save) {
    return Utility::EncryptionFromByte(save.GetTotleByte(), Cipher().AES_IV, Cipher().AES_Key);
}

// `StoreStateSave` counts on this check having passed: it dereferences the slot's key and indexes
// the flags without testing either.
bool IsSlot(int gameMode, int selectIndex) {
    return EmuraterDefine::IsOriginalMode(gameMode) && selectIndex >= 0 &&
           selectIndex < SavedataInfomation::NumOfStateSavesInOneMode;
}

}  // namespace

void SavedataInfomation::SetCipherPair(CipherPair pair) {
    Cipher() = std::move(pair);
}

// Leaves `_Savedata` holding the encrypted defaults, so that it matches the records from the
// start.
SavedataInfomation::SavedataInfomation() {
    SavedataInfomation::Mapping();
}

void SavedataInfomation::Reset() {
    *this = SavedataInfomation();
}

// Copies record by record, because assigning all of `SettingsRecords` would also clear the slot
// flags, and `HasStateSave` would then deny saves that are still stored. The ranking scores stay
// too. Nothing is written to the store until `Commit`.
void SavedataInfomation::Initialize() {
    const SettingsRecords defaults;
    _GameConfigOriginal = defaults._GameConfigOriginal;
    _GameConfigOverSea = defaults._GameConfigOverSea;
    _DisplayConfig = defaults._DisplayConfig;
    _ButtonConfig = defaults._ButtonConfig;
    _SoundConfig = defaults._SoundConfig;
    _UserConfig = defaults._UserConfig;
    _VirtualPadConfig = defaults._VirtualPadConfig;
    _WebView = defaults._WebView;
    Mapping();
}

void SavedataInfomation::Mapping() {
    // The version and the time are part of the JSON, so both must be set before `ToJson` runs.
    _Version = SaveDataVarsion;
    _Ticks = engine::LocalTicks();
    _Savedata = Utility::EncryptionFromString(ToJson(), Cipher().AES_IV, Cipher().AES_Key);
}

bool SavedataInfomation::Commit() {
    Mapping();
    return SaveDataManager::singleton()->ConfigSave(*this);
}

// Unreadable text leaves the records as they were. Another version resets the whole object,
// including the slots held in memory.
bool SavedataInfomation::ConfigDataConvertAndExport(std::string_view savedataString) {
    _Savedata = Utility::ConvertToByteFromString(savedataString);
    std::optional<StoredSettings> stored =
        FromJson(Utility::DecryptorToString(_Savedata, Cipher().AES_IV, Cipher().AES_Key));
    if (!stored) return false;
    if (stored->_Version != SaveDataVarsion) {
        ConvertSaveData(stored->_Version);
        return false;
    }
    // Assigns the base part only, which keeps the slots that are already loaded.
    StoredSettings::operator=(std::move(*stored));
    return true;
}

void SavedataInfomation::ConvertSaveData(std::string_view version) {
    engine::Log(fmt::format("未知のバージョンコードを検知したためセーブデータをリセットします：{}", version));
    Reset();
}

// The copy's slots are empty, and its `_Savedata` still encodes the defaults until `Mapping` runs,
// as it does in `Commit`.
SavedataInfomation SavedataInfomation::Copy(const SavedataInfomation& src) {
    SavedataInfomation copy;
    copy.SettingsRecords::operator=(src);
    return copy;
}

// Comparing the `SettingsRecords` part leaves out `_Ticks`, so two objects that differ only in
// their time of writing match.
bool SavedataInfomation::IsMatch(const SavedataInfomation& data1, const SavedataInfomation& data2) {
    return data1.SettingsRecords::operator==(data2);
}

void SavedataInfomation::LoadStateSaves(int gameMode) {
    // For a mode without slots the condition fails at once, so the key dereferenced in the body
    // always has a value.
    for (int selectIndex = 0; IsSlot(gameMode, selectIndex); ++selectIndex) {
        const auto blob = SaveDataManager::singleton()->StateSaveLoad(*GetStateSaveFileName(gameMode, selectIndex));
        if (blob) SetStateSave(GetStateSaveSlotIndex(gameMode, selectIndex), *blob);
    }
}

bool SavedataInfomation::WriteStateSave(int gameMode, int selectIndex, Bytes snapshot, Bytes thumbnail) {
    // Such a save would replace a good one and could never be loaded.
    if (!IsSlot(gameMode, selectIndex) || snapshot.empty() || thumbnail.size() != StateSave::ThumbnailSize) {
        OnScreenLog::AddErrorLog("SaveError StateSave is incomplete");
        return false;
    }
    return StoreStateSave(gameMode, selectIndex,
                          {._Thumbnail = std::move(thumbnail),
                           ._Data = std::move(snapshot),
                           ._Day = engine::LocalTicks(),
                           ._GameSetting = GameConfigSaveData::ConvertToByteArray(GetGameConfig(gameMode))});
}

bool SavedataInfomation::DeleteStateSave(int gameMode, int selectIndex,
                                         const std::optional<GameConfigSaveData>& gameSetting) {
    if (!IsSlot(gameMode, selectIndex)) return false;
    const auto setting = gameSetting ? GameConfigSaveData::ConvertToByteArray(*gameSetting)
                                     : GetStateSave(GetStateSaveSlotIndex(gameMode, selectIndex))._GameSetting;
    // Without a snapshot `IsFilled` is false, which is what clears the flag in `StoreStateSave`.
    // Without a thumbnail the stored form is shorter than `StateSave::SetData` accepts, so loading
    // it later changes nothing.
    return StoreStateSave(gameMode, selectIndex, {._Thumbnail = {}, ._GameSetting = setting});
}

bool SavedataInfomation::StoreStateSave(int gameMode, int selectIndex, StateSave save) {
    const int slot = GetStateSaveSlotIndex(gameMode, selectIndex);
    const std::string key = *GetStateSaveFileName(gameMode, selectIndex);
    // The flag changes before the write because the settings go out in the same call. The old
    // value is kept for a failure.
    const bool wasEnabled = std::exchange(_StateSaveConfig[slot]._Enable, save.IsFilled());
    Mapping();
    if (!SaveDataManager::singleton()->StateAndConfigSave(key, Encrypt(save), *this)) {
        _StateSaveConfig[slot]._Enable = wasEnabled;
        // Encrypts again, so that `_Savedata` does not keep the flag that was just taken back.
        Mapping();
        OnScreenLog::AddErrorLog("SaveError StateSave was not written " + key);
        return false;
    }
    // The slot in memory changes only after the write has succeeded.
    SetStateSave(slot, std::move(save));
    return true;
}

bool SavedataInfomation::HasStateSave(int gameMode) const {
    if (!EmuraterDefine::IsOriginalMode(gameMode)) return false;
    const auto flags = GetStateSaveConfigs().subspan(GetStateSaveSlotOffset(gameMode), NumOfStateSavesInOneMode);
    return std::ranges::any_of(flags, &StateSaveConfigSaveData::_Enable);
}

void SavedataInfomation::SetStateSave(int index, StateSave data) {
    _StateSaves.at(index) = std::move(data);
}

// An index outside the ten slots throws `std::out_of_range`.
void SavedataInfomation::SetStateSave(int index, ByteView save) {
    _StateSaves.at(index).SetData(Utility::DecryptorToByte(save, Cipher().AES_IV, Cipher().AES_Key));
}

Bytes SavedataInfomation::EncryptionStateSave(int index) const {
    return Encrypt(GetStateSave(index));
}

// The select index is not checked here. Index 3 of the Japanese mode gives "Original3".
std::optional<std::string> SavedataInfomation::GetStateSaveFileName(int gameMode, int selectIndex) {
    if (!EmuraterDefine::IsOriginalMode(gameMode)) return std::nullopt;
    const bool japanese = gameMode == EmuraterDefine::GameModeOriginal;
    return fmt::format("{}{}", japanese ? StateSaveNameOriginalPrefix : StateSaveNameOverSeaPrefix, selectIndex);
}

}  // namespace QX_Application

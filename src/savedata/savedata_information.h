#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/save/save_data_information.h"
#include "savedata/state_save.h"
#include "savedata/stored_settings.h"

namespace QX_Application {

/// The player's settings and ten state-save slots. The records are public fields: put an edited copy in place, then
/// `Commit`.
///
/// A slot's number is 5 × the game mode plus its select index, which is its place in that mode's menu. Each slot is
/// stored under a key of its own, and is empty here until `LoadStateSaves` has read it.
class SavedataInfomation : public AndroidSaveDataInfomation, public StoredSettings {
public:
    static constexpr std::string_view SaveDataVarsion = "zolvek.0.0.0";
    static constexpr std::string_view StateSaveNameOriginalPrefix = "Original";
    static constexpr std::string_view StateSaveNameOverSeaPrefix = "OverSea";

    /// 16 ASCII characters each. Stored data is readable only with the pair that wrote it.
    struct CipherPair {
        std::string AES_Key;
        std::string AES_IV;
    };

    /// For the rest of the run.
    static void SetCipherPair(CipherPair pair);

    SavedataInfomation();

    void Reset() override;
    /// Resets what the settings pages edit, except the profile and the controllers.
    void Initialize();
    void Mapping() override;

    /// Stores the settings as they stand. After a failure they still hold for this run.
    bool Commit();

    /// Takes over the stored settings. False when they are unreadable or of another version.
    bool ConfigDataConvertAndExport(std::string_view savedataString);
    /// No other version can be converted: logs `version` and resets.
    void ConvertSaveData(std::string_view version);

    /// These two concern the records and the slots' flags only.
    static SavedataInfomation Copy(const SavedataInfomation& src);
    static bool IsMatch(const SavedataInfomation& data1, const SavedataInfomation& data2);

    /// Reads the five slots of a mode. One that is missing or unreadable stays as it was.
    void LoadStateSaves(int gameMode);
    /// Saves a game, with the present time and the mode's game settings, and flags the slot. When that does not reach
    /// storage it logs so and gives false, and the slot and its flag are as they were.
    [[nodiscard]] bool WriteStateSave(int gameMode, int selectIndex, Bytes snapshot, Bytes thumbnail);
    /// Empties a slot and clears its flag, or fails as `WriteStateSave` does. The emptied slot keeps its game settings
    /// unless it is given others.
    [[nodiscard]] bool DeleteStateSave(int gameMode, int selectIndex,
                                       const std::optional<GameConfigSaveData>& gameSetting = std::nullopt);
    /// By the flags, without reading any slot.
    bool HasStateSave(int gameMode) const;

    std::span<const StateSaveConfigSaveData, NumOfStateSaves> GetStateSaveConfigs() const { return _StateSaveConfig; }
    int GetStateSaveConfigNum() const { return NumOfStateSaves; }
    StateSaveConfigSaveData& GetStateSaveConfig(int slotIndex) { return _StateSaveConfig.at(slotIndex); }
    void SetStateSaveConfig(int slotIndex, StateSaveConfigSaveData value) { _StateSaveConfig.at(slotIndex) = value; }

    const StateSave& GetStateSave(int index) const { return _StateSaves.at(index); }
    void SetStateSave(int index, StateSave data);
    /// From the stored, encrypted form. A blob that is refused leaves the slot as it was.
    void SetStateSave(int index, ByteView save);
    Bytes EncryptionStateSave(int index) const;

    static constexpr int GetStateSaveSlotOffset(int gameMode) { return NumOfStateSavesInOneMode * gameMode; }
    static constexpr int GetStateSaveSlotIndex(int gameMode, int selectIndex) {
        return GetStateSaveSlotOffset(gameMode) + selectIndex;
    }
    /// The slot's key in the store; empty for a mode without slots.
    static std::optional<std::string> GetStateSaveFileName(int gameMode, int selectIndex);

private:
    bool StoreStateSave(int gameMode, int selectIndex, StateSave save);

    std::array<StateSave, NumOfStateSaves> _StateSaves;
};

}  // namespace QX_Application

/*
 * Declares a save store on top of a key-value store supplied from outside. The settings and state
 * calls are thin wrappers that choose the key: their saves end in Write, and their loads check
 * that the key exists before decoding. Between calls the object itself remembers only which
 * backups are unfinished.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/host/key_value_store.h"
#include "framework/save/save_data_manager.h"

namespace QX_Framework {

/// Keeps each blob as Base64 text in the host's key-value store, which it flushes after every write.
class AndroidhSaveDataManager : public SaveDataManager {
public:
    explicit AndroidhSaveDataManager(engine::KeyValueStore& store) : _Store(store) {}

    void Initialize() override {}
    bool IsHaveConfigSaveData() const override { return IsHaveSaveData(ConfigFileName); }
    bool IsHaveSaveData(std::string_view filePath) const override { return _Store.Has(filePath); }

    void CreateConfigSaveData(const SaveDataInfomation& congfigData) override;
    bool ConfigSave(const SaveDataInfomation& congfigData) override;
    // Takes the key first, whereas Save takes the bytes first.
    bool StateSave(std::string_view fileName, ByteView infomation) override { return Save(infomation, fileName); }
    bool StateAndConfigSave(std::string_view fileName, ByteView infomation,
                            const SaveDataInfomation& congfigData) override;
    bool Save(ByteView infomation, std::string_view filePath) override { return Write({{filePath, infomation}}); }

    std::optional<Bytes> ConfigLoad() const override { return LoadIfPresent(ConfigFileName); }
    std::optional<Bytes> StateSaveLoad(std::string_view fileName) const override { return LoadIfPresent(fileName); }
    std::optional<Bytes> Load(std::string_view filePath) const override;

    bool BackUp(std::span<const std::string> filePaths) override;

private:
    // Both members are views, so the key and the bytes must stay alive until Write returns.
    struct Blob {
        std::string_view key;
        ByteView bytes;
    };

    bool Write(std::initializer_list<Blob> blobs);
    bool FinishBackUp();
    void CopyToBackup(const std::string& key);
    bool Flush();
    std::optional<Bytes> LoadIfPresent(std::string_view key) const;

    // Held by reference, so the key-value store must outlive this object.
    engine::KeyValueStore& _Store;
    // Keys whose copies have not yet been flushed. The list lives in memory only, so it does not
    // survive the object.
    std::vector<std::string> _AwaitingBackup;
};

}  // namespace QX_Framework

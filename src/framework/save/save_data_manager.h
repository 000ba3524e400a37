#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/bytes.h"
#include "framework/save/save_data_information.h"

namespace QX_Framework {

/// The store of everything kept between runs: blobs under text keys. It knows nothing of what they hold.
///
/// A write that gives true has reached storage; after one that gives false the store reads as before.
class SaveDataManager {
public:
    static constexpr std::string_view ConfigFileName = "ConfigSaveData";
    static constexpr std::string_view BackupSuffix = ".bak";

    /// The first store made, for as long as it lives; otherwise null.
    static SaveDataManager* singleton();

    SaveDataManager();
    SaveDataManager(const SaveDataManager&) = delete;
    SaveDataManager& operator=(const SaveDataManager&) = delete;
    virtual ~SaveDataManager();

    virtual void Initialize() = 0;
    virtual bool IsHaveConfigSaveData() const = 0;
    virtual bool IsHaveSaveData(std::string_view filePath) const = 0;

    virtual void CreateConfigSaveData(const SaveDataInfomation& congfigData) = 0;
    virtual bool ConfigSave(const SaveDataInfomation& congfigData) = 0;
    virtual bool StateSave(std::string_view fileName, ByteView infomation) = 0;
    /// Stores a state save and the settings that flag it: both, or neither.
    virtual bool StateAndConfigSave(std::string_view fileName, ByteView infomation,
                                    const SaveDataInfomation& congfigData) = 0;
    virtual bool Save(ByteView infomation, std::string_view filePath) = 0;

    virtual std::optional<Bytes> ConfigLoad() const = 0;
    virtual std::optional<Bytes> StateSaveLoad(std::string_view fileName) const = 0;
    virtual std::optional<Bytes> Load(std::string_view filePath) const = 0;

    /// Copies what is stored under each key, readable or not, to that key plus `BackupSuffix`; an earlier copy is
    /// backed up likewise. After a failure every write tries again first, and is refused until the copies exist.
    virtual bool BackUp(std::span<const std::string> filePaths) = 0;
};

}  // namespace QX_Framework

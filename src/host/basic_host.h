#pragma once

#include <filesystem>

#include "engine/host/host.h"
#include "host/storage/sqlite_store.h"
#include "host/text/pango_shaper.h"

namespace host {

/// What every host has in common, with or without a window: assets, text, stored data and loadable libraries.
class BasicHost : public engine::Host {
public:
    /// Makes the data folder if need be. Missing assets or an unwritable data folder are a `FatalError`.
    BasicHost(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder);

    const std::filesystem::path& GetAssetsFolder() const { return _AssetsFolder; }
    const std::filesystem::path& GetDataFolder() const { return _DataFolder; }

    engine::IVec2 GetPictureSize(const std::string& path) override;
    std::vector<std::int16_t> LoadSound(const std::string& path) override;
    engine::TextShaper& GetTextShaper() override { return _Shaper; }

    /// From the loader's search path if it is there, else from beside the program.
    std::unique_ptr<engine::SharedLibrary> LoadLibrary(const std::string& fileName) override;

    engine::KeyValueStore& GetStore() override { return _Store; }
    std::string GetDeviceSecret() override;

private:
    std::filesystem::path _AssetsFolder;
    std::filesystem::path _DataFolder;
    SqliteStore _Store;
    PangoShaper _Shaper;
};

}  // namespace host

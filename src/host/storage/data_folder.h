#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/system.h"

namespace host {

/// `$XDG_DATA_HOME/veltrax`, or the same below `~/.local/share`.
std::filesystem::path UserDataFolder();

/// Makes the folder if need be and returns it. One that cannot be written is a `FatalError`.
std::filesystem::path PrepareDataFolder(const std::filesystem::path& folder);

/// The 32 ASCII characters in that file, which is made, for its owner's eyes only, when it is not there.
std::string ReadOrDrawSecret(const std::filesystem::path& file);

/// Keeps other copies of the program away from a data folder. The system lifts it however the process ends.
class DataFolderLock {
public:
    /// A folder that is taken is a `FatalError`.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    Owned<std::FILE, std::fclose> _File;
};

}  // namespace host

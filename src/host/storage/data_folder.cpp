/*
 * Finds and prepares the folder for saved data, locks it, and keeps a random key in a file.
 * `DataFolderLock` makes the folder if need be, but `ReadOrDrawSecret` expects it to exist. Taking
 * the lock first also keeps two copies of the program from drawing different keys at once.
 */
#include "host/storage/data_folder.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/fatal_error.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// A multiple of 4, so that Base64 fills it without padding: 24 random bytes become 32 characters.
constexpr std::size_t SecretLength = 32;

[[noreturn]] void FailUnwritable(const fs::path& folder) {
    throw engine::FatalError("The data folder " + folder.string() + " cannot be written.");
}

std::string DrawSecret() {
    std::array<unsigned char, SecretLength / 4 * 3> random{};
    if (getentropy(random.data(), random.size()) != 0) throw engine::FatalError("The system gives no random numbers.");
    // `EVP_EncodeBlock` ends its text with a null, which needs the extra place and is left out of
    // the result.
    std::array<unsigned char, SecretLength + 1> text{};
    EVP_EncodeBlock(text.data(), random.data(), random.size());
    return {text.begin(), text.end() - 1};
}

// Closes the descriptor even when the sync failed. A descriptor of -1 fails both calls and gives
// false.
bool SyncAndClose(int descriptor) {
    const bool synced = fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

/// The file appears whole or not at all, and is on the disk before anything is encrypted with it.
bool WritePrivately(const fs::path& file, std::string_view content) {
    // The draft lies beside the file, because a rename is atomic only within one file system.
    // `mkostemp` lets only the owner read it.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool written = write(descriptor, content.data(), content.size()) == std::ssize(content);
    // The content must be synced before the rename gives it its final name. `SyncAndClose` stands
    // first so that the descriptor is closed whatever else failed.
    if (!SyncAndClose(descriptor) || !written || std::rename(draft.c_str(), file.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    // Syncing the folder puts the new name itself on the disk.
    return SyncAndClose(open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
}

}  // namespace

fs::path UserDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return fs::path(value != nullptr ? value : "");
    };
    // An unset or empty variable gives an empty path, which is not absolute, so it is passed over
    // like a relative one.
    if (const fs::path data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "veltrax";
    if (const fs::path home = variable("HOME"); home.is_absolute()) return home / ".local/share/veltrax";
    throw engine::FatalError("There is no data folder, as neither XDG_DATA_HOME nor HOME is set.");
}

fs::path PrepareDataFolder(const fs::path& folder) {
    std::error_code error;
    // True only when a folder was made; the permissions of an existing one are left alone.
    if (create_directories(folder, error)) permissions(folder, fs::perms::owner_all, error);
    if (!is_directory(folder, error) || access(folder.c_str(), W_OK | X_OK) != 0) FailUnwritable(folder);
    return folder;
}

std::string ReadOrDrawSecret(const fs::path& file) {
    std::error_code error;
    // If it cannot be told whether the file exists, no key is drawn, as that could replace a good
    // one.
    if (!exists(file, error) && !error && !WritePrivately(file, DrawSecret())) FailUnwritable(file.parent_path());

    std::string secret;
    std::getline(std::ifstream(file), secret);
    // A new key would make every save unreadable, so that is left to the player.
    if (secret.size() != SecretLength) {
        throw engine::FatalError("The key " + file.string() + " is damaged; restore it, or remove it to start afresh.");
    }
    return secret;
}

DataFolderLock::DataFolderLock(const fs::path& folder)
    : _File(std::fopen((PrepareDataFolder(folder) / "lock").c_str(), "ae")) {
    if (!_File) FailUnwritable(folder);
    // The lock lasts as long as the file stays open. Only `EWOULDBLOCK` means that it is taken;
    // other errors do not stop the program.
    if (flock(fileno(_File.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw engine::FatalError("Another copy of the game is already running on " + folder.string() + ".");
    }
}

}  // namespace host

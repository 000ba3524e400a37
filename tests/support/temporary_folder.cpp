/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it again, ignoring
 * errors there.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace test {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "veltrax-XXXXXX";
    // mkdtemp writes the real name over the X's, so the path is stored afterwards.
    if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
    _Path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_Path, ignored);
}

}  // namespace test

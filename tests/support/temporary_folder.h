#pragma once

#include <filesystem>

namespace test {

/// A new, empty folder that is removed with everything in it when the object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _Path; }

private:
    std::filesystem::path _Path;
};

}  // namespace test

/*
 * Finds the program's folder through Linux's `/proc` and prints messages whose text needs no
 * terminating null.
 */
#include "host/system.h"

#include <cstdio>

namespace host {

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Tell(std::string_view sentence) {
    std::fprintf(stderr, "veltrax: %.*s\n", static_cast<int>(sentence.size()), sentence.data());
}

}  // namespace host

#include "support/command.h"

#include <cstdio>

#include "host/system.h"

namespace test {

std::string OutputOf(const std::string& command) {
    // NOLINTNEXTLINE(bugprone-command-processor): running a command is the point
    const host::Owned<std::FILE, pclose> pipe(popen(command.c_str(), "r"));
    std::string output;
    for (int c = 0; pipe && (c = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
    return output;
}

}  // namespace test

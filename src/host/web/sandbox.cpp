#include "host/web/sandbox.h"

#include <array>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace host {

bool CanSandboxPages() {
    // Inside these containers the engine relies on theirs and makes no sandbox of its own.
    if (access("/.dockerenv", F_OK) == 0 || access("/.flatpak-info", F_OK) == 0) return true;

    constexpr std::array<const char*, 9> trial{"bwrap", "--unshare-pid", "--ro-bind", "/",
                                               "/",     "--proc",        "/proc",     "true"};
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, trial[0], nullptr, nullptr, const_cast<char* const*>(trial.data()), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace host

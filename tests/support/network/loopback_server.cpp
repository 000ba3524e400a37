/*
 * Runs a Python web server as a child process that reports its two ports through a pipe, and steps
 * the application against the wall clock so that such outside processes get time to answer.
 */
#include "support/network/loopback_server.h"

#include <stdexcept>
#include <thread>

namespace test {

using namespace std::chrono_literals;

// NOLINTNEXTLINE(bugprone-command-processor): the command is fixed
LoopbackServer::LoopbackServer() : _Process(popen("exec python3 -B '" LOOPBACK_SERVER_SCRIPT "'", "re")) {
    // NOLINTNEXTLINE(bugprone-unchecked-string-to-number-conversion): our own script prints the two ports
    if (!_Process || std::fscanf(_Process.get(), "%d %d", &_Port, &_SecurePort) != 2) {
        throw std::runtime_error("The loopback server did not start.");
    }
}

bool WaitInRealTime(App& app, const std::function<bool()>& done) {
    // `done` is asked before the clock is read, so a condition that already holds returns true
    // without a single step.
    for (const auto end = std::chrono::steady_clock::now() + 1min; !done(); app.Step(1, 0.0001F)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace test

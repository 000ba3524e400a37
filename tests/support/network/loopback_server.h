#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "host/system.h"
#include "support/app.h"

namespace test {

/// A real HTTP server on this machine, for as long as the object lives. loopback_server.py has its pages.
class LoopbackServer {
public:
    /// Nothing listens there.
    static constexpr const char* RefusingAddress = "http://127.0.0.1:2/";

    LoopbackServer();

    std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_Port) + path; }
    /// Over https, with a certificate that must not be accepted.
    std::string UntrustedAddress(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(_SecurePort) + path;
    }

private:
    host::Owned<std::FILE, pclose> _Process;
    int _Port = 0;
    int _SecurePort = 0;
};

/// Steps, with next to no game time passing, while other processes work. False when `done` does not hold in a minute.
[[nodiscard]] bool WaitInRealTime(App& app, const std::function<bool()>& done);

}  // namespace test

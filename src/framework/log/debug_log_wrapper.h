#pragma once

#include <string_view>

namespace QX_Framework {

/// The developer log: the engine's log behind a switch that is off unless a developer turns it on.
class DebugLogWapper {
public:
    static void SetDevelop(bool develop) { Develop() = develop; }
    static void Log(std::string_view text);
    static void LogError(std::string_view text);

private:
    static bool& Develop();
};

}  // namespace QX_Framework

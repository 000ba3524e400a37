#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sets where the log goes until the run ends. Without a sink, lines are dropped.
void SetLogSink(LogSink sink);

void Log(std::string_view line);
void LogError(std::string_view line);

}  // namespace engine

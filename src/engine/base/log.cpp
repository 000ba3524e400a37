/*
 * Passes each line with its level to one sink. The sink is a run-local object, so it ends with the
 * run and must be set again for the next.
 */
#include "engine/base/log.h"

#include "engine/base/run_local.h"

namespace engine {
namespace {

void Write(LogLevel level, std::string_view line) {
    if (const auto& sink = RunLocal<LogSink>()) sink(level, line);
}

}  // namespace

void SetLogSink(LogSink sink) {
    RunLocal<LogSink>() = std::move(sink);
}

void Log(std::string_view line) {
    Write(LogLevel::Info, line);
}

void LogError(std::string_view line) {
    Write(LogLevel::Error, line);
}

}  // namespace engine

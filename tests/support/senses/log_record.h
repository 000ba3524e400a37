#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "framework/log/debug_log_wrapper.h"

namespace test {

/// Collects the log of the present run, the developer's lines included, for as long as it lives.
class LogRecord {
public:
    LogRecord() {
        QX_Framework::DebugLogWapper::SetDevelop(true);
        engine::SetLogSink([this](engine::LogLevel /*level*/, std::string_view line) { lines.emplace_back(line); });
    }
    LogRecord(const LogRecord&) = delete;
    LogRecord& operator=(const LogRecord&) = delete;
    ~LogRecord() { engine::SetLogSink({}); }

    std::vector<std::string> lines;
};

}  // namespace test

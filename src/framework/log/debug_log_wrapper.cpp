#include "framework/log/debug_log_wrapper.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace QX_Framework {

bool& DebugLogWapper::Develop() {
    return engine::RunLocal<bool, DebugLogWapper>();
}

void DebugLogWapper::Log(std::string_view text) {
    if (Develop()) engine::Log(fmt::format("{}\n", text));
}

void DebugLogWapper::LogError(std::string_view text) {
    if (Develop()) engine::LogError(fmt::format("Erorr{}\n", text));
}

}  // namespace QX_Framework

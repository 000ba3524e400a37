#include "framework/log/debug_log_object.h"

#include <string>

#include "engine/base/run_local.h"

namespace QX_Framework {
namespace {

std::string& StackStr() {
    return engine::RunLocal<std::string, DebugLogObject>();
}

}  // namespace

void DebugLogObject::Add(std::string_view text) {
    StackStr().append(text).push_back('\n');
}

void DebugLogObject::Update() {
    if (!StackStr().empty()) _Parts.textObj(_Parts.content).SetText(std::exchange(StackStr(), {}));
}

}  // namespace QX_Framework

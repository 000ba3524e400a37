#include "framework/log/on_screen_log.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "engine/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/log/debug_log_wrapper.h"

namespace QX_Framework {
namespace {

constexpr float ScrollPerFrame = 0.01F;

/// The lines not yet shown.
auto& Stack() {
    return engine::RunLocal<std::optional<std::vector<std::string>>, OnScreenLog>();
}

}  // namespace

void OnScreenLog::AddLog(std::string_view text) {
    if (Stack()) Stack()->emplace_back(text);
    DebugLogWapper::Log(text);
}

void OnScreenLog::AddErrorLog(std::string_view text) {
    if (Stack()) Stack()->push_back(fmt::format("<color = red>{}</color>", text));
    DebugLogWapper::LogError(text);
}

void OnScreenLog::MeasurementTime(std::string_view title, std::int64_t beforeTicks) {
    const std::int64_t milliseconds = (engine::LocalTicks() - beforeTicks) / (engine::TicksPerSecond / 1000);
    AddLog(fmt::format("End Tick {} : min {}, sec {}, milisec{}", title, milliseconds / 60'000 % 60,
                       milliseconds / 1000 % 60, milliseconds % 1000));
}

void OnScreenLog::Awake() {
    if (!Stack()) Stack().emplace();
}

void OnScreenLog::Update() {
    engine::ScrollView& view = _Parts.scrollRect;
    for (const std::string& line : std::exchange(*Stack(), {})) _Parts.textObj(view.GetContent()).SetText(line);

    const float step = ScrollPerFrame * engine::Normalized(_Parts.scrollStick()).y;
    view.SetNormalizedPosition(std::clamp(view.GetNormalizedPosition() + step, 0.0F, 1.0F));
}

}  // namespace QX_Framework

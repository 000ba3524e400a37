#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/scene/node.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace QX_Framework {

/// A scrolling list of log lines for a developer to place in a scene. Lines are kept only once one exists; they always
/// go to the developer log as well.
class OnScreenLog : public engine::Component {
public:
    struct Parts {
        engine::ScrollView& scrollRect;
        engine::Template<engine::Text> textObj;
        /// The stick that scrolls the list: pad 1's right one.
        std::function<engine::Vec2()> scrollStick;
    };

    explicit OnScreenLog(Parts parts) : _Parts(std::move(parts)) {}

    static void AddLog(std::string_view text);
    static void AddErrorLog(std::string_view text);
    /// Logs the time since `beforeTicks`, a reading of `engine::LocalTicks`, without its hours.
    static void MeasurementTime(std::string_view title, std::int64_t beforeTicks);

protected:
    void Awake() override;
    void Update() override;

private:
    Parts _Parts;
};

}  // namespace QX_Framework

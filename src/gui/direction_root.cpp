#include "gui/direction_root.h"

#include <cmath>
#include <numbers>

#include "framework/screen_wrapper.h"

namespace QX_Framework {

engine::Node& AddDirectionRoot(engine::Node& parent, std::string name) {
    // The parent may be turned already, as the anchors of a frame are.
    const engine::Vec2 across = parent.GetWorldTransform().xAxis;
    const float turned = 90 * std::round(std::atan2(across.y, across.x) / std::numbers::pi_v<float> * 2);
    return parent.AddChild(std::move(name)).FillTurned(ScreenWrapper::Instance().GetCanvasRotation() - turned);
}

}  // namespace QX_Framework

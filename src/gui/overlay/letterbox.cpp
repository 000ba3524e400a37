/*
 * Keeps four bars fitted to the space around the design area. `Update` compares the window size
 * with the last one seen and calls `Resize` only on a difference; the stored size starts at zero,
 * so the first real size counts as one.
 */
#include "gui/overlay/letterbox.h"

#include "engine/base/run_local.h"
#include "engine/host/host.h"

namespace QX_Framework {

engine::Handle<Letterbox> Letterbox::Instance() {
    return engine::RunLocal<engine::Handle<Letterbox>>();
}

void Letterbox::Awake() {
    engine::RunLocal<engine::Handle<Letterbox>>() = this;
}

void Letterbox::SetCamera(engine::Camera& camera) {
    if (auto* canvas = GetNode().Get<engine::Canvas>()) canvas->SetCamera(camera);
}

void Letterbox::Update() {
    const engine::IVec2 window = engine::GetHost().GetWindowSize();
    if (window == _SceenSize) return;
    _SceenSize = window;
    Resize();
}

void Letterbox::Resize() {
    constexpr engine::Vec2 design = engine::Canvas::ReferenceSize;
    const engine::Vec2 window(_SceenSize);
    // Half of the surplus goes to each side: 1920 × 1200 canvas units give 60 high and 0 wide.
    const engine::Vec2 bar = (window / engine::Canvas::PixelsPerUnit(window) - design) * 0.5F;
    // Both pairs are set, or the bars of an earlier shape would cover the picture after a resize.
    for (engine::Node* node : {&_Bars.top, &_Bars.bottom}) node->SetSize({design.x, bar.y});
    for (engine::Node* node : {&_Bars.left, &_Bars.right}) node->SetSize({bar.x, design.y});
}

}  // namespace QX_Framework

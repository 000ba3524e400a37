/*
 * Gives a tap effect manager its canvas and the template for one effect. An effect is a node
 * without size that holds two particle bursts, and the TapEffect on it receives both as a list.
 */
#include "scenes/pad/tap_effect.h"

#include "scenes/canvas_order.h"
#include "scenes/theme.h"

namespace QX_Application::scenes {
namespace {

engine::Particles& AddBurst(engine::Node& root, engine::Color color, const engine::Particles::Burst& burst) {
    auto& particles = root.AddChild("Burst").Add<engine::Particles>(burst);
    particles.SetColor(color);
    return particles;
}

TapEffect& TapEffectTemplate(engine::Node& parent) {
    engine::Node& root = parent.AddChild("TapEffect").Place(engine::anchor::Center, {0, 0}, {0, 0});
    auto& ripple = AddBurst(root, theme::Selection,
                            {.sprite = engine::LoadSprite("ui/ring"),
                             .count = 1,
                             .seconds = 1.5F * theme::TransitionTime,
                             .startSize = 36,
                             .endSize = 132});
    // Eight dots that shrink from 14 to 3 while the ring grows from 36 to 132. They last 2
    // transition times against the ring's 1.5, so the sparks outlive it.
    auto& sparks = AddBurst(root, theme::Pressed,
                            {.sprite = engine::LoadSprite("ui/dot"),
                             .count = 8,
                             .seconds = 2 * theme::TransitionTime,
                             .nearest = 52,
                             .farthest = 92,
                             .startSize = 14,
                             .endSize = 3});
    return root.Add<TapEffect>(std::vector<engine::Handle<engine::Particles>>{ripple, sparks});
}

}  // namespace

TapEffectManager& TapEffectManagerTemplate(engine::Node& parent) {
    engine::Node& node = parent.AddChild("TapEffectManager");
    node.Add<engine::Canvas>(canvas_order::TapEffect);
    // The manager gets the function and not a finished effect, so it can build effects when it
    // needs them.
    return node.Add<TapEffectManager>(TapEffectTemplate);
}

}  // namespace QX_Application::scenes

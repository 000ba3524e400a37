/*
 * Walks the live canvases in the order the tree lists them and hands each live graphic to a
 * visitor, with the clip, opacity and pointer state gathered on the way down. Hit testing is one
 * such walk. Draw takes the same surroundings, multiplies the graphic's two colours and the
 * opacity into one, and leaves the shape to AddQuads. Subclasses pass their quads through AddQuad,
 * which drops those out of view.
 */
#include "engine/ui/graphic.h"

#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Half of one step in 255: an opacity below it would round to 0.
constexpr float LeastVisibleOpacity = 0.5F / 255;

using Visitor = std::function<void(Graphic&, const Surroundings&)>;

void Inherit(Surroundings& around, const Node& node) {
    around.opacity *= node.GetOpacity();
    around.takesPointer = around.takesPointer && node.TakesPointer();
}

// The surroundings are passed by value, so what one child narrows does not reach its siblings.
void Visit(const Node& node, Surroundings around, const Visitor& visit) {
    Inherit(around, node);
    if (node.Clips()) around.clip = around.clip.Intersection(node.GetWorldRect());
    for (const auto& component : node.GetComponents()) {
        if (Graphic* graphic = component->AsGraphic(); graphic != nullptr && graphic->IsLive()) visit(*graphic, around);
    }
    for (const auto& child : node.GetChildren()) {
        // A nested canvas is skipped, because ForEachGraphic starts a walk of its own for it.
        if (child->IsActiveInHierarchy() && !child->IsCanvas()) Visit(*child, around, visit);
    }
}

bool IsHit(const Graphic& graphic, const Surroundings& around, Vec2 pixels) {
    if (!graphic.IsRaycastTarget() || !around.takesPointer || !around.clip.Contains(pixels)) return false;
    const Node& node = graphic.GetNode();
    const Rect area = graphic.GetHitRect();
    // A node scaled to nothing covers no pixels, and its transform has no inverse to bring the
    // point into local coordinates.
    return !node.GetWorldTransform().Bounds(area).IsEmpty() && area.Contains(node.WorldToLocal(pixels));
}

}  // namespace

void Graphic::CrossFadeTint(Color tint, float seconds) {
    _TintTarget = tint;
    _TintSecondsLeft = seconds;
    // Animate does nothing once no time is left, so an immediate change has to be made here.
    if (seconds <= 0) _Tint = tint;
}

void Graphic::Animate() {
    if (_TintSecondsLeft <= 0) return;
    // Dividing by the time left makes the fade even: with 0.4 s left a frame of 0.1 s covers a
    // quarter, the next a third of the rest. The limit of 1 lands on the target.
    _Tint = Mix(_Tint, _TintTarget, std::min(DeltaTime() / _TintSecondsLeft, 1.0F));
    _TintSecondsLeft -= DeltaTime();
}

Rect Graphic::GetHitRect() const {
    return GetNode().GetRect().Inset({-_HitMargins.left, -_HitMargins.bottom, -_HitMargins.right, -_HitMargins.top});
}

void Graphic::Draw(DrawList& list, const Surroundings& surroundings) {
    const Color color{_Color.r * _Tint.r, _Color.g * _Tint.g, _Color.b * _Tint.b,
                      _Color.a * _Tint.a * surroundings.opacity};
    if (color.a < LeastVisibleOpacity) return;
    AddQuads(list, {GetNode().GetWorldTransform(), GetNode().GetRect(), surroundings.clip, color});
}

void Graphic::AddQuad(DrawList& list, const Quad& quad) {
    if (quad.rect.IsEmpty() || quad.transform.Bounds(quad.rect).Intersection(quad.clip).IsEmpty()) return;
    list.quads.push_back(quad);
}

void ForEachGraphic(const Visitor& visit) {
    for (const Canvas* canvas : Engine::Current().GetTree().GetCanvases()) {
        if (!canvas->IsLive()) continue;
        Surroundings around{.clip = {Vec2(0), GetScreenSize()}};
        // A nested canvas takes opacity and pointer state from above, but its clip stays the whole
        // screen.
        for (const Node* above = canvas->GetNode().GetParent(); above != nullptr; above = above->GetParent()) {
            Inherit(around, *above);
        }
        Visit(canvas->GetNode(), around, visit);
    }
}

Graphic* HitTest(Vec2 pixels) {
    Graphic* hit = nullptr;
    ForEachGraphic([&hit, pixels](Graphic& graphic, const Surroundings& around) {
        // Later graphics lie in front, so the last hit wins.
        if (IsHit(graphic, around, pixels)) hit = &graphic;
    });
    return hit;
}

}  // namespace engine

#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

/// What a graphic inherits from the nodes above it.
struct Surroundings {
    Rect clip;
    float opacity = 1;
    bool takesPointer = true;
};

/// Something drawn in its node's rectangle. A disabled graphic is neither drawn nor hit.
class Graphic : public Component {
public:
    Graphic* AsGraphic() override { return this; }

    void SetColor(Color color) { _Color = color; }
    Color GetColor() const { return _Color; }
    /// Eases a second colour, which multiplies the first, to `tint`.
    void CrossFadeTint(Color tint, float seconds);
    Color GetTint() const { return _Tint; }

    /// Whether pointers stop here, even where the graphic is clear. Off at first. Their events go to the nearest
    /// `PointerHandler` on this node or above it.
    void SetRaycastTarget(bool target) { _RaycastTarget = target; }
    bool IsRaycastTarget() const { return _RaycastTarget; }
    /// Lets pointers hit that far outside the rectangle.
    void SetHitMargins(const Edges& margins) { _HitMargins = margins; }
    /// In local coordinates.
    Rect GetHitRect() const;

    void Draw(DrawList& list, const Surroundings& surroundings);

protected:
    void Animate() override;
    /// Adds the graphic's quads; `quad` comes filled in for the whole rectangle.
    virtual void AddQuads(DrawList& list, Quad quad) = 0;
    /// Adds one, unless nothing of it would show.
    static void AddQuad(DrawList& list, const Quad& quad);

private:
    Color _Color;
    Color _Tint;
    Color _TintTarget;
    float _TintSecondsLeft = 0;
    Edges _HitMargins;
    bool _RaycastTarget = false;
};

/// Visits every live graphic on a canvas from back to front, clear ones included.
void ForEachGraphic(const std::function<void(Graphic&, const Surroundings&)>& visit);
/// The frontmost graphic that a pointer at these pixels hits, or null.
Graphic* HitTest(Vec2 pixels);

}  // namespace engine

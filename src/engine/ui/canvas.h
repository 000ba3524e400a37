#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// The view onto the canvases. It is flat and fixed, so world coordinates are the window's pixels.
class Camera : public Component {
public:
    Vec2 ScreenToWorldPoint(Vec2 pixels) const { return pixels; }
};

/// Makes its node's subtree visible, over all canvases of a lower order.
///
/// The node of an outermost canvas fills the window and measures 1920 × 1080 units, grown on one side to the window's
/// shape. A canvas within another keeps its place and only lifts its subtree to its own order, free of any clipping.
class Canvas : public Component {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};

    explicit Canvas(int order = 0) : _Order(order) {}

    int GetOrder() const { return _Order; }
    void SetCamera(Handle<Camera> camera) { _Camera = std::move(camera); }

    static float PixelsPerUnit(Vec2 windowSize);

protected:
    void Awake() override;

private:
    int _Order;
    Handle<Camera> _Camera;
};

}  // namespace engine

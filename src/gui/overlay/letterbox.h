#pragma once

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace QX_Framework {

/// Four bars that frame the 1920 × 1080 design area in a window of another shape. It lies on its canvas's node.
class Letterbox : public engine::Component {
public:
    struct Bars {
        engine::Node& top;
        engine::Node& bottom;
        engine::Node& left;
        engine::Node& right;
    };

    /// The one made last, while it lives.
    static engine::Handle<Letterbox> Instance();

    explicit Letterbox(const Bars& bars) : _Bars(bars) {}

    void SetCamera(engine::Camera& camera);

protected:
    void Awake() override;
    void Update() override;

private:
    void Resize();

    Bars _Bars;
    engine::IVec2 _SceenSize{0};
};

}  // namespace QX_Framework

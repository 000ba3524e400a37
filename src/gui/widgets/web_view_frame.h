#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "gui/button/animation_controller.h"

namespace QX_Framework {

/// The frame around the embedded news page, with its close button. It steps itself.
class WebViewFrame : public engine::Component {
public:
    static constexpr int ID_CLOSE = 0;

    struct Parts {
        engine::Animator& frameAnimator;
        engine::Node& frameRect;
        AnimationButton& closeButton;
    };

    explicit WebViewFrame(const Parts& parts) : _Parts(parts) {}

    bool IsEndOpenAnimation() const { return _Parts.frameAnimator.GetNormalizedTime() >= 1; }
    /// True for one frame.
    bool IsPressedCloseButton() const { return _AnimationController && _AnimationController->GetFix() == ID_CLOSE; }
    /// Where the page goes.
    engine::Node& FrameRect() const { return _Parts.frameRect; }
    void Term();

protected:
    void Start() override;
    void Update() override;

private:
    class WebViewFrameAnimationController : public AnimationController {
    protected:
        void MoveCursor(InputEvent /*inputEvent*/) override {}
    };

    Parts _Parts;
    std::unique_ptr<WebViewFrameAnimationController> _AnimationController;
};

}  // namespace QX_Framework

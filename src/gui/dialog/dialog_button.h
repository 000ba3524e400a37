#pragma once

#include <string_view>

#include "gui/button/animation_button.h"

namespace QX_Framework {

/// A dialog's button, which looks disabled during the input delay.
class DialogButton : public AnimationButton {
public:
    /// The animator's boolean for that look.
    static constexpr std::string_view ParamName = "IsDelay";

    using AnimationButton::AnimationButton;

    void SetDisabledAnimation(bool disabled) {
        if (engine::Animator* animator = GetAnimator()) animator->SetBool(ParamName, disabled);
    }
    void SetPosition(engine::Vec2 position) { GetNode().SetLocalPosition(position); }
};

}  // namespace QX_Framework

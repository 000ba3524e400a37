#pragma once

#include "gui/button/animation_controller.h"

namespace QX_Framework {

/// The cursor over one row of buttons. It wraps, and stays where it is when the pointer leaves.
class TabAnimationController : public AnimationController {
protected:
    void MoveCursor(InputEvent inputEvent) override {
        const int count = GetButtonLength();
        if (inputEvent == InputEvent::Right) SetCursor((_Cursor + 1) % count, true);
        if (inputEvent == InputEvent::Left) SetCursor((_Cursor + count - 1) % count, true);
    }
    void SetCancel() override {}
};

/// The cursor over the ranking view's page tabs.
using RankingAnimationController = TabAnimationController;

}  // namespace QX_Framework

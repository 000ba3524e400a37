#pragma once

#include "gui/button/row_animation_controller.h"

namespace QX_Framework {

/// The cursor over the title's modes. Each row has a main button and may have badges.
class TitleAnimationController : public RowAnimationController {
public:
    /// The sound of a confirmed main button.
    void SetModeFixSE(int id) { _ModeFixSE = id; }
    /// Null when no button has that id.
    engine::Node* GetButtonObject(int itemID) const;

protected:
    void PlayFixSE(bool mainButton) override;

private:
    int _ModeFixSE = 0;
};

}  // namespace QX_Framework

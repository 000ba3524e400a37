#pragma once

#include "gui/button/animation_controller.h"

namespace QX_Framework {

/// The cursor over the title's modes. Each row has a main button and may have badges, and is selected as a whole.
/// A button's index is its row plus the number of rows times its kind; the main button is of kind 0.
class TitleAnimationController : public AnimationController {
public:
    using AnimationController::Init;
    /// `length` rows of `type` kinds.
    void Init(int length, int type) override;
    /// The sound of a confirmed main button.
    void SetModeFixSE(int id) { _ModeFixSE = id; }
    /// Sounds only when the row changes.
    void SetCursor(int cursor, bool playSE) override;
    /// The row.
    int GetCursor() const override { return RowOf(_Cursor); }
    /// Null when no button has that id.
    engine::Node* GetButtonObject(int itemID) const;

protected:
    void MoveCursor(InputEvent inputEvent) override;
    void SetSelect() override;
    /// Reports the button at once, without waiting for its animation.
    void SetFix() override;

private:
    int RowOf(int index) const { return index < 0 ? -1 : index % _ItemLength; }
    void SetRowState(int row, AnimState state);

    int _ItemLength = 1;
    int _Type = 0;
    int _ModeFixSE = 0;
};

}  // namespace QX_Framework

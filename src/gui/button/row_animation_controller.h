#pragma once

#include "gui/button/animation_controller.h"

namespace QX_Framework {

/// The cursor over a column of rows that have several buttons each. With L rows, slot `row + L * kind` holds a row's
/// button of that kind, and the cursor on any of them selects the whole row. Kind 0 gives the row its id.
class RowAnimationController : public AnimationController {
public:
    using AnimationController::Init;
    /// `length` rows of `type` kinds of button.
    void Init(int length, int type) override;
    int GetItemLength() const { return _ItemLength; }

    /// -1 stays -1.
    int RowOf(int slot) const { return slot >= 0 && _ItemLength > 0 ? slot % _ItemLength : -1; }

    /// Takes a slot. It sounds only when the row changes.
    void SetCursor(int cursor, bool playSE) override;
    // These two give rows.
    int GetCursor() const override { return RowOf(_Cursor); }
    int GetCursorPrev() const override { return RowOf(_CursorPrev); }

protected:
    /// Up and down, wrapping.
    void MoveCursor(InputEvent inputEvent) override;
    void SetSelect() override;
    /// Reports the button at once, without waiting for its animation.
    void SetFix() override;
    /// `mainButton` is true for one of kind 0.
    virtual void PlayFixSE(bool mainButton) = 0;

private:
    void SetRowState(int row, AnimState state);

    int _ItemLength = 0;
    int _SelectedRow = -1;  // the cursor can move more than once between two steps
};

}  // namespace QX_Framework

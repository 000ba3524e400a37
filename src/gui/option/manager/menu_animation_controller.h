#pragma once

#include "gui/button/animation_controller.h"
#include "gui/option/value/value_info_base.h"

namespace QX_Framework {

/// The cursor of an option menu. With L rows, slot `row + L * kind` holds a row's button of that kind, and the cursor
/// on any of them selects the whole row.
class MenuAnimationController : public AnimationController {
public:
    enum class Kind { Label, PrevValue, NextValue, PrevSubValue, NextSubValue };

    static constexpr Kind ArrowOf(ValueColumn column, bool next) {
        if (column == ValueColumn::Main) return next ? Kind::NextValue : Kind::PrevValue;
        return next ? Kind::NextSubValue : Kind::PrevSubValue;
    }

    using AnimationController::Init;
    /// `length` rows of `type` kinds of button.
    void Init(int length, int type) override;
    int GetItemLength() const { return _ItemLength; }

    int SlotOf(int row, Kind kind) const { return row + _ItemLength * static_cast<int>(kind); }
    /// -1 stays -1.
    int RowOf(int slot) const { return slot >= 0 && _ItemLength > 0 ? slot % _ItemLength : -1; }
    Kind KindOf(int slot) const { return static_cast<Kind>(slot / _ItemLength); }

    /// Takes a slot. It sounds only when the row changes.
    void SetCursor(int cursor, bool playSE) override;
    /// Ignores the next `SetCursor`.
    void SkipSetCursor() { _SkipSetCursor = true; }
    // These two give rows.
    int GetCursor() const override { return RowOf(_Cursor); }
    int GetCursorPrev() const { return RowOf(AnimationController::GetCursorPrev()); }
    int GetSelectID() const override;

    /// Plays the press animation of that button of the cursor's row.
    void Press(Kind kind);

protected:
    void MoveCursor(InputEvent inputEvent) override;
    void SetSelect() override;
    void SetFix() override;
    /// The cursor stays when the pointer leaves.
    void SetCancel() override {}

private:
    /// Null when there is none.
    AnimationButton* ButtonOf(int row, Kind kind) const;
    void SetRowState(int row, AnimState state);

    int _ItemLength = 0;
    int _TypeCount = 0;
    int _SelectedRow = -1;  // the cursor can move more than once between two steps
    bool _SkipSetCursor = false;
};

}  // namespace QX_Framework

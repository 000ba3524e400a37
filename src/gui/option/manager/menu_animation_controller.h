#pragma once

#include "gui/button/row_animation_controller.h"
#include "gui/option/value/value_info_base.h"

namespace QX_Framework {

/// The cursor of an option menu, whose rows have a caption and the arrows of their values.
class MenuAnimationController : public RowAnimationController {
public:
    enum class Kind { Label, PrevValue, NextValue, PrevSubValue, NextSubValue };

    static constexpr Kind ArrowOf(ValueColumn column, bool next) {
        if (column == ValueColumn::Main) return next ? Kind::NextValue : Kind::PrevValue;
        return next ? Kind::NextSubValue : Kind::PrevSubValue;
    }

    int SlotOf(int row, Kind kind) const { return row + GetItemLength() * static_cast<int>(kind); }
    Kind KindOf(int slot) const { return static_cast<Kind>(slot / GetItemLength()); }

    void SetCursor(int cursor, bool playSE) override;
    /// Ignores the next `SetCursor`.
    void SkipSetCursor() { _SkipSetCursor = true; }

    /// Plays the press animation of that button of the cursor's row.
    void Press(Kind kind);

protected:
    void PlayFixSE(bool mainButton) override;
    /// The cursor stays when the pointer leaves.
    void SetCancel() override {}

private:
    bool _SkipSetCursor = false;
};

}  // namespace QX_Framework

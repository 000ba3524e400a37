#pragma once

#include "gui/button/animation_controller.h"

namespace QX_Framework {

/// The cursor of a dialog: up to three buttons in a row, or four in two columns with the first row at the bottom.
class DialogAnimationController : public AnimationController {
public:
    static constexpr int INVALID_INDEX = -1;
    static constexpr int BUTTON_COLUMN = 2;

    void SetDisabledAnimation(bool disabled);
    /// The button that the first move selects.
    void SetFirstSelectedID(int buttonId) { _FirstSelectedId = buttonId; }

    // Each gives `INVALID_INDEX` where there is no such button.
    int GetIndexFromId(int buttonId) const;
    int GetFirstSelectIndex(InputEvent inputEvent) const;
    int GetCursorLeft(int current) const;
    int GetCursorRight(int current) const;
    int GetCursorUp(int current) const;
    int GetCursorDown(int current) const;

protected:
    void MoveCursor(InputEvent inputEvent) override;
    /// The selection stays when a pointer leaves.
    void SetCancel() override {}

private:
    bool IsGrid() const { return GetButtonLength() >= 2 * BUTTON_COLUMN; }
    int GetTarget(InputEvent inputEvent) const;
    int Checked(int index, bool allowed) const;

    int _FirstSelectedId = 0;
};

}  // namespace QX_Framework

/*
 * Builds the lines of the contents from templates and translates between the list's inputs and
 * those of the animation controller beneath it. `Init` comes first; after that, an input given
 * through `SetInput` is worked off by `Calc`, and the getters then tell the outcome.
 */
#include "gui/manual/pages/manual_jump_button_list.h"

#include <fmt/core.h>

#include "localisation/localize_manager_base.h"

namespace QX_Application {

using ControllerInput = AnimationController::InputEvent;

void ManualJumpButtonList::JumpButtonAnimationController::MoveCursor(ControllerInput inputEvent) {
    const int count = GetButtonLength();
    // An empty list has nothing to select, and the remainder below would divide by zero.
    if (count == 0) return;
    if (inputEvent == ControllerInput::Down) SetCursor((_Cursor + 1) % count, true);
    // Adding `count` first keeps the value from going negative: with 13 lines, Up from 0 gives 12
    // % 13, the last line.
    if (inputEvent == ControllerInput::Up) SetCursor((_Cursor + count - 1) % count, true);
}

void ManualJumpButtonList::Init(std::span<const JumpButtonInfo> info,
                                const engine::Template<ManualJumpButton>& buttonTemplate, engine::Node& rootObject,
                                const engine::Node& backImagePosition) {
    _AnimationController.Init(static_cast<int>(info.size()));
    int index = 0;
    for (const JumpButtonInfo& entry : info) {
        ManualJumpButton& button = buttonTemplate(rootObject);
        // Lines go downwards, so the third, at index 2, lies at -50 - 120 = -170 from the anchor.
        const engine::Vec2 offset{0, TopButtonOffset - ButtonOffset * static_cast<float>(index)};
        button.GetNode().SetLocalPosition(backImagePosition.GetLocalPosition() + offset);
        button.SetPage(entry._PageNum);
        // Pages count from 0 but are shown from 1, so page 1 reads "P02".
        button.TextPage().SetText(fmt::format("P{:02}", entry._PageNum + 1));
        button.TextLabel().SetText(GetText(entry._LocalizeId));
        _AnimationController.AddItem(entry._PageNum, index++, button);
    }
    _AnimationController.SkipPointerEnter();
    _AnimationController.SetCursor(0, false);
}

void ManualJumpButtonList::SetInput(InputEvent input) {
    if (input == InputEvent::Fix) {
        _AnimationController.SetInput(ControllerInput::Fix);
    } else if (input != InputEvent::None) {
        _AnimationController.SetInput(input == InputEvent::Up ? ControllerInput::Up : ControllerInput::Down);
        // The list may scroll under a resting mouse.
        _AnimationController.SkipPointerEnter();
    }
}

ManualJumpButtonList::InputEvent ManualJumpButtonList::GetInputEvent() const {
    switch (_AnimationController.GetInputEvent()) {
    case ControllerInput::Up:
        return InputEvent::Up;
    case ControllerInput::Down:
        return InputEvent::Down;
    case ControllerInput::Fix:
        return InputEvent::Fix;
    // The controller's other events mean nothing to the list.
    default:
        return InputEvent::None;
    }
}

}  // namespace QX_Application

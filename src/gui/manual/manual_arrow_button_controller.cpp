/*
 * Turns a click on either arrow into a press that lasts one Calc. The click callback stores an
 * event; the next Calc consumes it, puts the arrow in its Fix state and records its ID.
 */
#include "gui/manual/manual_arrow_button_controller.h"

namespace QX_Framework {

void ManualArrowButtonController::Init(AnimationButton& leftArrow, AnimationButton& rightArrow) {
    _ArrowLeft = leftArrow;
    _ArrowRight = rightArrow;
    InitArrow(leftArrow, ID_Left);
    InitArrow(rightArrow, ID_Right);
}

void ManualArrowButtonController::InitArrow(AnimationButton& arrow, int id) {
    arrow.Init(id, 0);
    arrow.SetPointerEnterCallback(OnPointerEnter);
    arrow.SetPointerExitCallback(OnPointerExit);
    // Holds a handle instead of this, so a click that comes after the controller is gone does
    // nothing.
    arrow.SetPointerClickCallback([self = engine::Handle(*this)](AnimationButton& button) {
        if (self) self->OnPointerClick(button);
    });
}

void ManualArrowButtonController::OnPointerClick(const AnimationButton& button) {
    SetInput(button.GetID() == ID_Left ? InputEvent::Left : InputEvent::Right);
}

void ManualArrowButtonController::Calc() {
    _FixID = -1;
    // Taken and emptied in one step; of two clicks before a Calc, the later one counts.
    if (const InputEvent input = std::exchange(_InputEvent, InputEvent::None); input != InputEvent::None) {
        AnimationButton& arrow = input == InputEvent::Left ? *_ArrowLeft : *_ArrowRight;
        arrow.SetState(AnimState::Fix);
        _FixID = arrow.GetID();
    }
    _ArrowLeft->Calc();
    _ArrowRight->Calc();
}

}  // namespace QX_Framework

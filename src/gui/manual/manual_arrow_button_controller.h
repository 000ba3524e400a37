/*
 * Tells which of two page arrows was pressed in the latest Calc. SetInput and a click share one
 * stored event, which Calc turns into the ID that IsPressLeft and IsPressRight compare, so their
 * answer holds until the next Calc. Init has to come before Calc and the calls that enable an
 * arrow, since the handles are empty until then.
 */
#pragma once

#include "gui/button/animation_button.h"

namespace QX_Framework {

/// The manual's two page arrows, which only a pointer reaches.
class ManualArrowButtonController : public engine::Tracked {
public:
    enum class InputEvent { None = -1, Left, Right };

    static constexpr int ID_Left = 1;
    static constexpr int ID_Right = 2;

    void Init(AnimationButton& leftArrow, AnimationButton& rightArrow);
    void Calc();

    void SetInput(InputEvent input) { _InputEvent = input; }
    void SetActiveLeftButton(bool active) { _ArrowLeft->SetEnabled(active); }
    void SetActiveRightButton(bool active) { _ArrowRight->SetEnabled(active); }
    bool IsPressLeft() const { return _FixID == ID_Left; }
    bool IsPressRight() const { return _FixID == ID_Right; }

private:
    void InitArrow(AnimationButton& arrow, int id);
    static void OnPointerEnter(AnimationButton& button) { button.SetState(AnimState::Selected); }
    static void OnPointerExit(AnimationButton& button) { button.SetState(AnimState::Normal); }
    void OnPointerClick(const AnimationButton& button);

    // The pressed arrow's ID, or -1 when the last Calc had no press.
    int _FixID = -1;
    InputEvent _InputEvent = InputEvent::None;
    engine::Handle<AnimationButton> _ArrowLeft;
    engine::Handle<AnimationButton> _ArrowRight;
};

}  // namespace QX_Framework

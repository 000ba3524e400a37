#pragma once

#include "input/model/touch_screen.h"

namespace QX_Framework {

/// Fills the touch slots from the device's list of touches. Slots follow places in that list, not fingers: when an
/// earlier finger lifts, the later ones move up.
class VirtualTouchScreen : public InputWrapper::TouchScreen {
public:
    void Calc() override;

    /// When false, the mouse drives slot 0 and touches are ignored.
    void SetUseTouch(bool useTouch) { _UseTouch = useTouch; }

private:
    void InputTouches();

    bool _UseTouch = true;
};

}  // namespace QX_Framework

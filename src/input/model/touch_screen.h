#pragma once

#include <array>

#include "input/input_wrapper.h"

namespace QX_Framework {

struct InputWrapper::TouchState {
    TouchPhase phase = TouchPhase::None;
    engine::Vec2 position{0};  // pixels; it stays after the touch has ended
};

/// The base of every source of touches.
class InputWrapper::TouchScreen {
public:
    static constexpr int TouchMax = 5;

    virtual ~TouchScreen() = default;

    virtual void Init() { _Touches = {}; }
    virtual void Term() {}
    virtual void Calc() {}

    const std::array<TouchState, TouchMax>& Touches() const { return _Touches; }

protected:
    /// Lets the left mouse button drive slot 0.
    void InputMouse();

    std::array<TouchState, TouchMax> _Touches{};
};

}  // namespace QX_Framework

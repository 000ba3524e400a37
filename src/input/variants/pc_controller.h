#pragma once

#include "input/model/controller_manager.h"

// The input of a release without an on-screen pad. This application does not create it.
namespace QX_Framework {

/// A pad that reads the joystick of its own number; pad 1 also reads the keyboard.
class PCController : public InputWrapper::Controller {
public:
    void Calc() override;

private:
    void AddKeyboard();
};

/// The mouse as the only finger.
class PCTouchScreen : public InputWrapper::TouchScreen {
public:
    void Calc() override { InputMouse(); }
};

class PCControllerManager : public InputWrapper::ControllerManager {
public:
    void Init() override {
        CreatePads<PCController>();
        CreateTouchScreen<PCTouchScreen>();
    }
};

}  // namespace QX_Framework

#pragma once

#include "input/model/controller_manager.h"

// The input of the console releases. This application does not create it, and its pads do not read their controllers
// by themselves: their step is empty.
namespace QX_Framework {

class ConsoleController : public InputWrapper::Controller {
public:
    void Calc() override {}
    /// Writes the raw states from the joystick of the pad's own number.
    void InputController();

protected:
    ConsoleController(PadButton submit, PadButton cancel) : _Submit(submit), _Cancel(cancel) {}

private:
    PadButton _Submit;
    PadButton _Cancel;
};

class PS4Controller : public ConsoleController {
public:
    PS4Controller() : ConsoleController(PadButton::A, PadButton::B) {}
};

class PS5Controller : public ConsoleController {
public:
    PS5Controller() : ConsoleController(PadButton::B, PadButton::A) {}
};

class PS4ControllerManager : public InputWrapper::ControllerManager {
public:
    void Init() override { CreatePads<PS4Controller>(); }
};

class PS5ControllerManager : public InputWrapper::ControllerManager {
public:
    void Init() override { CreatePads<PS5Controller>(); }
};

}  // namespace QX_Framework

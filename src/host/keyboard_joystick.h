#pragma once

#include "engine/devices/input.h"

namespace host {

inline constexpr const char* KeyboardJoystickName = "Keyboard";

/// The keyboard as the first joystick. Under the default controller map, a key presses the same button as it does on
/// the on-screen pad.
inline constexpr engine::KeyboardJoystick KeyboardJoystickMap = [] {
    using enum engine::KeyCode;
    using engine::KeyOf;
    return engine::KeyboardJoystick{
        .joystick = 0,
        .buttons = {KeyOf('z'), KeyOf('x'), KeyOf('c'), KeyOf('5'), KeyOf('a'),  KeyOf('s'), KeyOf('d'),
                    KeyOf('p'), Tab,        KeyOf('f'), KeyOf('q'), KeyOf('w'),  KeyOf('e'), KeyOf('v'),
                    KeyOf('1'), Return,     Space,      LeftShift,  LeftControl, KeyOf('r')},
        .axes = {{{LeftArrow, RightArrow}, {UpArrow, DownArrow}}},
    };
}();

/// Lists the keyboard among the joysticks. A host does this once for each run.
inline void ConnectKeyboard(engine::Input& input) {
    input.SetKeyboardJoystick(KeyboardJoystickMap);
    input.SetJoystickName(KeyboardJoystickMap.joystick, KeyboardJoystickName);
}

}  // namespace host

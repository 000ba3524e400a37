#pragma once

#include <string_view>

namespace engine {

/// A printing key has the ASCII code of its unshifted character: see `KeyOf`. Joystick buttons are keys too.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    End = 279,
    F1 = 282,
    F2 = 283,
    F3 = 284,
    F4 = 285,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Joystick1Button0 = 350,
};

inline constexpr int JoystickCount = 8;
inline constexpr int JoystickButtonCount = 20;
/// Axes are numbered from 1.
inline constexpr int JoystickAxisCount = 28;

/// `KeyOf('z')`, `KeyOf('5')`.
constexpr KeyCode KeyOf(char character) {
    return static_cast<KeyCode>(character);
}

/// `joystick` is the position in the list of joystick names.
constexpr KeyCode JoystickButton(int joystick, int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Joystick1Button0) + JoystickButtonCount * joystick + button);
}

/// The name under which `Input::GetAxis` reads an axis; empty when there is no such joystick position or axis.
std::string_view AxisNameOf(int joystick, int axis);

}  // namespace engine

/*
 * Goes through the controller set-up by touch and answers its prompts with presses and flicks.
 * `OpenList`, `StartCapture` and one of the captures build on each other, and the inputs of a
 * capture have to keep the order of the prompts.
 */
#include "support/players/controller_fitter.h"

namespace test {

using Text = QX_Application::TLocalizeText;

void ControllerFitter::OpenList() {
    TapNode("ControllerButton");
    WaitToSee(Text::ControllerListCaption);
}

void ControllerFitter::StartCapture() {
    Tap(Text::ControllerItem3);
    Dismiss(Text::DialogControllerStartSetting);
    WaitToSee(Text::ControllerEditorItem_1);
}

// Five buttons, two triggers, start and option, and both ends of four axes make 5 + 4 + 8 = 17
// steps, numbered 0 to 16.
void ControllerFitter::CaptureGamePad(int joystick, const std::function<void(int)>& eachStep) {
    int step = 0;
    const auto press = [&](Button button) {
        eachStep(step++);
        Press(engine::JoystickButton(joystick, button));
    };
    const auto push = [&](GamePadAxis axis, float value) {
        eachStep(step++);
        Flick(joystick, axis, value);
    };
    for (const Button button : {A, B, C, D, Credit}) press(button);
    push(LeftTrigger, 1);
    press(Start);
    push(RightTrigger, 1);
    press(Option);
    for (const GamePadAxis axis : {StickY, StickX, DpadY, DpadX}) {
        push(axis, -1);
        push(axis, 1);
    }
}

void ControllerFitter::CaptureKeyboard() {
    using enum engine::KeyCode;
    // Nine keys and four arrows; the direction pad gets no keys.
    for (const char key : std::string_view("zxcv5q1wp")) Press(engine::KeyOf(key));
    for (const engine::KeyCode key : {UpArrow, DownArrow, LeftArrow, RightArrow}) Press(key);
    Skip();
}

void ControllerFitter::Dismiss(int message) {
    WaitToSee(message);
    Tap(Text::CommonClose);
}

}  // namespace test

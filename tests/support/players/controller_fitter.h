#pragma once

#include <functional>

#include "localisation/text_ids.h"
#include "support/players/menu_gamer.h"

namespace test {

/// A player who knows the controller set-up, and works it by touch. It starts with the title's controller button.
class ControllerFitter : public MenuGamer {
public:
    // The game controller that `CaptureGamePad` works. Its triggers are axes, all others the numbers of `Button`.
    enum GamePadAxis { StickX = 1, StickY, LeftTrigger, RightTrigger, DpadX, DpadY };

    explicit ControllerFitter(App& app) : MenuGamer(app) {}

    void OpenList();
    /// From the menu of a controller whose slot is empty, up to the first prompt.
    void StartCapture();
    /// Answers all seventeen prompts. `eachStep` runs while each is shown, with its number from 0.
    void CaptureGamePad(
        int joystick, const std::function<void(int)>& eachStep = [](int) {});
    /// The keys of the on-screen pad, with the arrows as the stick; the direction pad is skipped.
    void CaptureKeyboard();
    void Skip() { Tap(QX_Application::TLocalizeText::DialogControllerButtonSkip); }
    /// Accepts the capture.
    void Keep() { Answer(QX_Application::TLocalizeText::DialogControllerEditorConfirm, true); }
    /// Waits for a dialog with that message, and closes it.
    void Dismiss(int message);
};

}  // namespace test

/*
 * Plugs in a joystick and hands the input wrapper a matching configuration directly, so that a
 * test can steer without saved data. The configuration and the actions must agree on their
 * numbers: buttons 0, 1 and 2 are A, B and option, and the two axes carry the directions. The
 * actions go through a `Player`, which lets frames pass before it returns.
 */
#pragma once

#include "input/input_wrapper.h"
#include "support/players/player.h"

namespace test {

/// A game controller that drives pad 1 of the running application, without going through the stored settings.
class Controller {
public:
    explicit Controller(App& app) : _Player(app) {
        _Player.Plug(Joystick, Name);
        auto& input = QX_Framework::InputWrapper::Instance();
        input.SetEnableBluetoothPad(true);
        // The flag beside an axis tells which end counts: true is the positive one, so `Right`,
        // which flicks axis 1 to 1, meets `{1, true}`. Down is positive here, unlike in the layout
        // that `Gamer::SetUpController` stores.
        input.SetVirtualControllerConfig({QX_Framework::VirtualControllerConfig{Name,
                                                                                Joystick,
                                                                                {.ButtonA = 0,
                                                                                 .ButtonB = 1,
                                                                                 .ButtonOption = 2,
                                                                                 .DpadUp = {AxisY, false},
                                                                                 .DpadDown = {AxisY, true},
                                                                                 .DpadLeft = {AxisX, false},
                                                                                 .DpadRight = {AxisX, true}}}});
        app.Step(2);
    }

    void Up() { _Player.Flick(Joystick, AxisY, -1); }
    void Down() { _Player.Flick(Joystick, AxisY, 1); }
    void Left() { _Player.Flick(Joystick, AxisX, -1); }
    void Right() { _Player.Flick(Joystick, AxisX, 1); }
    void Submit() { _Player.Press(engine::JoystickButton(Joystick, 0)); }
    void Cancel() { _Player.Press(engine::JoystickButton(Joystick, 1)); }
    void Start() { _Player.Press(engine::JoystickButton(Joystick, 2)); }
    void Unplug() { _Player.Unplug(Joystick); }

private:
    // Serves both for plugging in and for the configuration, which keeps the two names equal.
    static constexpr auto Name = "Game controller";
    static constexpr int Joystick = 1;
    // The direction pad's axes.
    static constexpr int AxisX = 1;
    static constexpr int AxisY = 2;

    Player _Player;
};

}  // namespace test

#pragma once

#include <string>
#include <string_view>

#include "support/app.h"

namespace test {

/// Does what a person can do, through the devices and the real hit test. Each action lets time pass until the screen
/// has answered it. One that cannot be done throws, with what the player sees instead.
class Player {
public:
    explicit Player(App& app) : _App(app) {}

    /// Whether a text that reads exactly so is on the screen now.
    bool Sees(std::string_view text) const;
    bool Sees(int textId) const;
    bool SeesPartOf(std::string_view text) const;
    /// Whether an active node has that name.
    bool SeesNode(std::string_view name) const;
    void WaitToSee(std::string_view text);
    void WaitToSee(int textId);
    /// Lets a transition end.
    void Settle();

    // Where things are, in pixels. These wait for the thing to appear and scroll it into view.

    /// The frontmost label that reads so.
    engine::Vec2 Locate(std::string_view label);
    /// The centre of the `index`th active node of that name.
    engine::Vec2 LocateNode(std::string_view name, std::size_t index = 0);
    engine::Vec2 Locate(const engine::Node& node);

    // Fingers

    void Tap(std::string_view label) { TapAt(Locate(label)); }
    void Tap(int textId);
    void Tap(const engine::Node& node) { TapAt(Locate(node)); }
    void TapNode(std::string_view name, std::size_t index = 0) { TapAt(LocateNode(name, index)); }
    void TapAt(engine::Vec2 pixels);
    /// Rests at the end before lifting, so that nothing is flung.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    // These four take one frame each.
    void FingerDown(int finger, engine::Vec2 pixels);
    void FingerMove(int finger, engine::Vec2 pixels);
    void FingerUp(int finger);
    void FingerCancel(int finger);

    // Mouse

    void Hover(engine::Vec2 pixels);
    void Click(engine::Vec2 pixels);
    void Wheel(engine::Vec2 pixels, float notches);

    // Keys, and the buttons of controllers: `engine::JoystickButton`

    void Press(engine::KeyCode key);
    void Back() { Press(engine::KeyCode::Escape); }
    // These two take one frame each.
    void Hold(engine::KeyCode key);
    void Release(engine::KeyCode key);
    void Type(std::string text);

    // Controllers, by their position in the list. The keyboard is at 0. They stay plugged in over a restart.

    void Plug(int joystick, std::string name);
    void Unplug(int joystick) { Plug(joystick, ""); }
    /// Takes one frame.
    void SetAxis(int joystick, int axis, float value);
    /// Pushes an axis and lets it go.
    void Flick(int joystick, int axis, float value);

protected:
    App& _App;

private:
    void Await(const std::function<bool()>& found, std::string_view what);
};

}  // namespace test

// What the random player does with fingers, mouse, keys and controllers.

#include <algorithm>

#include <fmt/format.h>

#include "engine/host/host.h"
#include "host/keyboard_joystick.h"
#include "journeys/random/random_player.h"
#include "support/senses/sight.h"

namespace test {
namespace {

using engine::KeyCode;
using engine::Vec2;

constexpr int MostControllers = 3;

}  // namespace

// Begins at minus 5% of the screen size, so some touches land outside the screen.
Vec2 RandomPlayer::Anywhere() {
    const Vec2 screen = engine::GetScreenSize();
    return _Dice.Within({screen * -0.05F, screen * 1.05F});
}

Vec2 RandomPlayer::Aim() {
    std::vector<Control> controls = ReachableControls();
    const auto leaves = [](const Control& way) { return way.name == "ButtonReturn" || way.name == "ButtonCross"; };
    // Even while it lingers, one aim in four keeps the leaving buttons in the draw, so it does not
    // stay in a menu for good.
    if (_Lingers && !_Dice.OneIn(4)) std::erase_if(controls, leaves);
    // Tests for an empty list first, since `Among` below needs at least one control.
    if (controls.empty() || _Dice.OneIn(12)) return Anywhere();

    // The label is part of the key, so a button whose text changes counts as untried again.
    // Looking up a new key enters it with 0.
    const auto tries = [&](const Control& control) -> int& { return _Tries[control.place + control.label]; };
    Control chosen = _Dice.Among(controls);
    // Up to three rivals challenge the first pick and the less tried one wins, a tie keeping the
    // current choice. With tries of 5, 2 and 2, the second control is taken. With no rivals even a
    // worn control can win.
    for (int rivals = _Dice.Between(0, 3); rivals > 0; --rivals) {
        if (const Control rival = _Dice.Among(controls); tries(rival) < tries(chosen)) chosen = rival;
    }
    ++tries(chosen);
    if (tries(chosen) <= 2) {
        _Met.insert(chosen.name);
        for (std::string& text : VisibleTexts()) _Met.insert(std::move(text));
    }
    Note(fmt::format("aim at {} \"{}\"", chosen.name, chosen.label));
    // A random point of the area may lie under another control, so the touch can hit something
    // else than the diary names.
    return _Dice.OneIn(2) ? chosen.spot : _Dice.Within(chosen.area);
}

int RandomPlayer::HoldFrames() {
    return _Dice.OneIn(12) ? _Dice.Between(10, 120) : _Dice.Between(0, 4);
}

void RandomPlayer::Tap() {
    // Fingers go round below `MouseFinger`, so a new touch takes another number than one that is
    // still held, and never the mouse's.
    const int finger = _LastFinger = (_LastFinger + 1) % engine::Input::MouseFinger;
    _App.Devices().BeginTouch(finger, Aim());
    const int frames = HoldFrames();
    const bool cancelled = _Dice.OneIn(30);
    Note(fmt::format("{} after {} frames", cancelled ? "touch, cancelled" : "tap, lifted", frames));
    // Lifts before the application steps at all. Through `After`, even 0 frames would wait for the
    // next `Step`, and the application would have seen the finger down for one frame.
    if (frames == 0 && !cancelled) return _App.Devices().EndTouch(finger);
    After(frames, [=, this] { cancelled ? _App.Devices().CancelTouch(finger) : _App.Devices().EndTouch(finger); });
}

void RandomPlayer::TapTogether() {
    const int frames = _Dice.Between(1, 3);
    for (int count = _Dice.Among({2, 2, 2, 3, 7}); count > 0; --count) {
        const int finger = _LastFinger = (_LastFinger + 1) % engine::Input::MouseFinger;
        _App.Devices().BeginTouch(finger, Aim());
        // Fingers may lift up to two frames apart, and `finger` is captured by value because
        // `_LastFinger` moves on.
        After(frames + _Dice.Among({0, 0, 1, 2}), [=, this] { _App.Devices().EndTouch(finger); });
    }
    Note("tap together");
}

void RandomPlayer::Swipe() {
    const int finger = _LastFinger = (_LastFinger + 1) % engine::Input::MouseFinger;
    const Vec2 from = Aim();
    // The factors make the swipe level, upright, free or a fifth as long.
    const Vec2 way = (Anywhere() - from) * _Dice.Among({Vec2(1, 0), Vec2(0, 1), Vec2(1), Vec2(0.2F)});
    const int frames = _Dice.Between(1, 20);
    Note(fmt::format("swipe by {:.0f}, {:.0f} in {} frames", way.x, way.y, frames));
    _App.Devices().BeginTouch(finger, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // A way of 200 pixels in 4 frames passes 50, 100, 150 and 200, so the last move reaches
        // the full distance.
        const Vec2 at = from + way * (static_cast<float>(frame) / static_cast<float>(frames));
        After(frame, [=, this] { _App.Devices().MoveTouch(finger, at); });
    }
    // With no extra hold this falls on the frame of the last move. `_Due` keeps the order of
    // insertion for equal frames, so the finger still moves before it lifts.
    After(frames + HoldFrames(), [=, this] { _App.Devices().EndTouch(finger); });
}

void RandomPlayer::UseMouse() {
    _App.Devices().MoveMouse(Aim());
    if (_Dice.OneIn(2)) {
        Note("click");
        _App.Devices().SetMouseButton(true);
        After(HoldFrames(), [this] { _App.Devices().SetMouseButton(false); });
    } else if (_Dice.OneIn(5)) {
        Note("the mouse leaves");
        _App.Devices().LeaveMouse();
    } else {
        Note("wheel");
        _App.Devices().TurnWheel({0, _Dice.Between(-6, 6)});
    }
}

void RandomPlayer::HoldKey(KeyCode key) {
    const int frames = HoldFrames();
    Note(fmt::format("key {} for {} frames", static_cast<int>(key), frames));
    _App.Devices().SetKey(key, true);
    // The release waits for the next `Step` even at 0 frames, so the application sees each key
    // down at least once.
    After(frames, [=, this] { _App.Devices().SetKey(key, false); });
}

void RandomPlayer::PressBack() {
    HoldKey(KeyCode::Escape);
}

void RandomPlayer::PressKey() {
    using enum KeyCode;
    HoldKey(_Dice.OneIn(2)
                ? _Dice.Among(host::KeyboardJoystickMap.buttons)
                : _Dice.Among({UpArrow, DownArrow, LeftArrow, RightArrow, Return, Backspace, Delete, Home, End, F1}));
}

void RandomPlayer::Type() {
    // Besides plain names there are markup, format placeholders, bytes that are not valid UTF-8
    // and an overlong line.
    const std::string text =
        _Dice.Among({"A", "rider 7", " ", "ライダー", "<b>{0}%s", "\xFF\xC3", "WWWWWWWWWWWWWWWWWWWWWWWW"});
    Note("type " + text);
    _App.Devices().TypeText(text);
}

void RandomPlayer::UseController() {
    const int joystick = _Dice.OneIn(3) ? _Dice.Between(1, MostControllers) : 1;
    const auto& names = _App.Devices().GetJoystickNames();
    // Joystick numbers index the list directly, and an empty name stands for a controller that is
    // not plugged in.
    if (joystick >= std::ssize(names) || names[joystick].empty()) return;

    // Mostly the few that are bound from the start.
    const bool any = _Dice.OneIn(5);
    if (_Dice.OneIn(2)) {
        for (int count = _Dice.Among({1, 1, 1, 2}); count > 0; --count) {
            const int button =
                any ? _Dice.Between(0, engine::JoystickButtonCount - 1) : _Dice.Among({0, 0, 0, 1, 2, 3, 4, 5, 6});
            HoldKey(engine::JoystickButton(joystick, button));
        }
        return;
    }
    const int axis = _Dice.Between(1, any ? engine::JoystickAxisCount : 4);
    const float value = _Dice.Among({-1.0F, 1.0F, -1.0F, 1.0F, 0.4F, -0.6F});
    Note(fmt::format("axis {} of controller {} to {}", axis, joystick, value));
    _App.Devices().SetAxis(joystick, axis, value);
    // The axis goes back to rest, or the stick would stay tilted until another action moved it.
    After(1 + HoldFrames(), [=, this] { _App.Devices().SetAxis(joystick, axis, 0); });
}

void RandomPlayer::PlugController() {
    const int joystick = _Dice.Between(1, MostControllers);
    // Two of the five names are empty, which unplugs the controller.
    const std::string name = _Dice.Among({"", "", "Arcade Pad", "Arcade Pad", "Stick <size=900> {1} \xFF"});
    Note(fmt::format("controller {} is \"{}\"", joystick, name));
    _App.Host().Plug(joystick, name);
}

}  // namespace test

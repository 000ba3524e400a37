#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/devices/key_code.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels.
    Vec2 position{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Either text that was typed or an editing key.
struct TypedInput {
    std::string text;
    std::optional<KeyCode> key;
};

/// Which keys act as the buttons and the first two axes of a joystick.
struct KeyboardJoystick {
    struct Axis {
        KeyCode negative;
        KeyCode positive;
    };
    int joystick = 0;
    std::array<KeyCode, JoystickButtonCount> buttons{};
    std::array<Axis, 2> axes{};
};

/// The devices as they stand for the whole of one frame.
///
/// A host reports changes as they come; `BeginFrame` turns them into the frame's state. Nothing is lost to a slow
/// frame: a press or touch that begins and ends between two frames shows as a beginning in one frame and an end in the
/// next.
class Input {
public:
    /// The finger id of the mouse while its left button is down. A host's own ids lie below it.
    static constexpr int MouseFinger = 1000;

    // Read by the application. Unknown keys and names read as untouched.

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    /// From -1 to 1.
    float GetAxis(std::string_view name) const;
    /// By position; an empty name is a free position.
    const std::vector<std::string>& GetJoystickNames() const { return _JoystickNames; }
    /// Oldest first. A touch that is over is listed for that one frame.
    std::span<const Touch> GetTouches() const { return _Touches; }

    Vec2 GetMousePosition() const { return _MousePosition; }
    /// The left button.
    bool GetMouseButton() const;
    bool GetMouseButtonDown() const;
    bool GetMouseButtonUp() const;
    bool IsMouseInWindow() const { return _MouseInWindow; }
    bool HasMouseMoved() const { return _MouseMoved; }
    /// Notches turned in this frame; y is positive away from the player.
    Vec2 GetWheel() const { return _Wheel; }

    // Text entry. While it is on, the keyboard types and presses no keys.

    void SetTyping(bool typing);
    std::span<const TypedInput> GetTyped() const { return _Typed; }
    /// What the system's input method is still composing.
    const std::string& GetComposition() const { return _Composition; }

    // Reported by a host

    /// Report the repeats of a held key too; only typing heeds them.
    void SetKey(KeyCode key, bool down);
    void SetAxis(int joystick, int axis, float value);
    /// An empty name frees the position and releases its buttons and axes.
    void SetJoystickName(int joystick, std::string name);
    void SetKeyboardJoystick(const KeyboardJoystick& map) { _KeyboardJoystick = map; }
    void BeginTouch(int fingerId, Vec2 position);
    void MoveTouch(int fingerId, Vec2 position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);
    void MoveMouse(Vec2 position);
    void SetMouseButton(bool down);
    void LeaveMouse();
    void TurnWheel(Vec2 notches) { _PendingWheel += notches; }
    void TypeText(std::string text);
    void SetComposition(std::string text) { _Composition = std::move(text); }

    // Called by the engine

    /// An id that no other finger has, for touches made within the engine.
    int NewFingerId() { return ++_LastFingerId; }
    /// Releases every key and axis and cancels every touch.
    void ReleaseAll();
    /// Fixes the frame's keys, mouse and typing.
    void BeginFrame();
    /// Fixes the frame's touches.
    void FixTouches();

private:
    static constexpr int KeyCount = static_cast<int>(JoystickButton(JoystickCount, 0));

    struct Key {
        bool down = false;
        bool changed = false;
        /// Presses and releases not shown yet; one is shown in each frame.
        std::uint8_t pendingChanges = 0;
        /// What the host said last, which tells a repeat from a press.
        bool reportedDown = false;
    };
    struct Finger {
        int id = 0;
        Vec2 start{0};
        Vec2 position{0};
        std::optional<TouchPhase> ending;
        std::optional<Touch> shown;
    };

    Key KeyAt(KeyCode key) const;
    Finger* FindHeld(int fingerId);
    const Touch* FindMouseTouch() const;
    void QueueKey(Key& key, bool down);
    void ReleaseKeys(int first, int end);
    void MirrorKeyboard(const KeyboardJoystick& map);

    std::array<Key, KeyCount> _Keys{};
    bool _KeysAtRest = true;
    std::array<std::array<float, JoystickAxisCount>, JoystickCount> _Axes{};
    std::vector<std::string> _JoystickNames;
    std::optional<KeyboardJoystick> _KeyboardJoystick;

    std::vector<Finger> _Fingers;
    std::vector<Touch> _Touches;
    int _LastFingerId = MouseFinger;

    Vec2 _MousePosition{0};
    Vec2 _Wheel{0};
    Vec2 _PendingWheel{0};
    bool _MouseInWindow = false;
    bool _MouseMoved = false;
    bool _PendingMouseMove = false;

    bool _Typing = false;
    std::vector<TypedInput> _Typed;
    std::vector<TypedInput> _PendingTyped;
    std::string _Composition;
};

/// The devices of the current run.
Input& GetInput();

}  // namespace engine

/*
 * Collects reports about keys, typing, the mouse and fingers as they arrive, and hands them out
 * frame by frame. BeginFrame applies at most one waiting change to each key and swaps in the typed
 * input, wheel and mouse movement. FixTouches then turns the fingers into this frame's touches, so
 * a finger reported after it shows only at its next run. Axis values skip the queue and count at
 * once.
 */
#include "engine/devices/input.h"

#include <algorithm>
#include <utility>

#include "engine/devices/axis_names.h"

namespace engine {
namespace {

constexpr int FirstJoystickKey = static_cast<int>(KeyCode::Joystick1Button0);
/// A key that chatters is not replayed for long after it has come to rest.
constexpr std::uint8_t MaxPendingChanges = 4;

constexpr bool IsJoystick(int joystick) {
    return joystick >= 0 && joystick < JoystickCount;
}

}  // namespace

Input::Key Input::KeyAt(KeyCode key) const {
    const int code = static_cast<int>(key);
    // A code outside the table reads as a key that is up and unchanged.
    return code >= 0 && code < KeyCount ? _Keys[code] : Key{};
}

bool Input::GetKey(KeyCode key) const {
    return KeyAt(key).down;
}

bool Input::GetKeyDown(KeyCode key) const {
    return KeyAt(key).down && KeyAt(key).changed;
}

bool Input::GetKeyUp(KeyCode key) const {
    return !KeyAt(key).down && KeyAt(key).changed;
}

float Input::GetAxis(std::string_view name) const {
    const auto found = FindAxis(name);
    return found ? _Axes[found->joystick][found->axis - 1] : 0;
}

const Touch* Input::FindMouseTouch() const {
    // The mouse button is an ordinary touch with a reserved finger id, so the button queries below
    // read the touch list.
    const auto found = std::ranges::find(_Touches, MouseFinger, &Touch::fingerId);
    return found != _Touches.end() ? &*found : nullptr;
}

bool Input::GetMouseButton() const {
    const Touch* touch = FindMouseTouch();
    // In its last frame the touch is still listed but over, so the button counts as up here while
    // GetMouseButtonUp is true.
    return touch != nullptr && !touch->IsOver();
}

bool Input::GetMouseButtonDown() const {
    const Touch* touch = FindMouseTouch();
    return touch != nullptr && touch->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp() const {
    const Touch* touch = FindMouseTouch();
    return touch != nullptr && touch->IsOver();
}

void Input::SetTyping(bool typing) {
    _Typing = typing;
    // Both lists are emptied either way, so nothing typed earlier leaks into the field that opens,
    // or lingers after it closes.
    _Typed.clear();
    _PendingTyped.clear();
    _Composition.clear();
    // Keyboard presses go to the field from now on, so keys held at this moment are let go.
    // Joystick buttons keep working.
    if (typing) ReleaseKeys(0, FirstJoystickKey);
}

void Input::TypeText(std::string text) {
    if (_Typing) _PendingTyped.push_back({std::move(text), std::nullopt});
}

void Input::SetKey(KeyCode key, bool down) {
    const int code = static_cast<int>(key);
    if (code < 0 || code >= KeyCount) return;
    Key& state = _Keys[code];
    // Compares with the last report rather than with key.down, which lags behind while changes
    // wait.
    const bool repeat = std::exchange(state.reportedDown, down) && down;
    if (down && _Typing && code < FirstJoystickKey) {
        // A key that is still held from opening the field must not close it again.
        const bool ends = key == KeyCode::Return || key == KeyCode::Escape;
        // While a composition is open, key presses belong to it and are not passed on.
        if (_Composition.empty() && !(repeat && ends)) _PendingTyped.push_back({{}, key});
    } else if (!repeat) {
        QueueKey(state, down);
    }
}

void Input::QueueKey(Key& key, bool down) {
    // Each waiting change flips the key, so an odd number means that it will end up opposite to
    // its present state. A report that matches this outcome adds nothing.
    if (down == (key.down != (key.pendingChanges % 2 != 0))) return;
    // Dropping two changes keeps the final state: a fifth change leaves three, which is still odd.
    if (++key.pendingChanges > MaxPendingChanges) key.pendingChanges -= 2;
    _KeysAtRest = false;
}

void Input::ReleaseKeys(int first, int end) {
    for (int code = first; code < end; ++code) QueueKey(_Keys[code], false);
}

void Input::SetAxis(int joystick, int axis, float value) {
    if (!IsJoystick(joystick) || axis < 1 || axis > JoystickAxisCount) return;
    _Axes[joystick][axis - 1] = std::clamp(value, -1.0F, 1.0F);
}

void Input::SetJoystickName(int joystick, std::string name) {
    if (!IsJoystick(joystick)) return;
    // An empty name stands for a joystick that is gone, so its axes return to rest and its buttons
    // are released.
    if (name.empty()) {
        _Axes[joystick].fill(0);
        for (int button = 0; button < JoystickButtonCount; ++button) SetKey(JoystickButton(joystick, button), false);
    }
    if (joystick >= std::ssize(_JoystickNames)) _JoystickNames.resize(joystick + 1);
    _JoystickNames[joystick] = std::move(name);
}

Input::Finger* Input::FindHeld(int fingerId) {
    // An ending finger is passed over, so its id can already be used for a new touch.
    const auto found = std::ranges::find_if(_Fingers, [&](const Finger& f) { return f.id == fingerId && !f.ending; });
    return found != _Fingers.end() ? &*found : nullptr;
}

void Input::BeginTouch(int fingerId, Vec2 position) {
    // A finger that begins again without having ended is canceled first, which leaves at most one
    // held finger for each id.
    CancelTouch(fingerId);
    // The start is kept apart from the position, so a finger that moves before it is first shown
    // still begins where it landed.
    _Fingers.push_back({.id = fingerId, .start = position, .position = position});
}

void Input::MoveTouch(int fingerId, Vec2 position) {
    if (Finger* finger = FindHeld(fingerId)) finger->position = position;
}

void Input::EndTouch(int fingerId) {
    if (Finger* finger = FindHeld(fingerId)) finger->ending = TouchPhase::Ended;
}

void Input::CancelTouch(int fingerId) {
    if (Finger* finger = FindHeld(fingerId)) finger->ending = TouchPhase::Canceled;
}

void Input::MoveMouse(Vec2 position) {
    _MousePosition = position;
    _MouseInWindow = _PendingMouseMove = true;
    MoveTouch(MouseFinger, position);
}

void Input::SetMouseButton(bool down) {
    if (down) {
        BeginTouch(MouseFinger, _MousePosition);
    } else {
        EndTouch(MouseFinger);
    }
}

void Input::LeaveMouse() {
    _MouseInWindow = false;
    _PendingMouseMove = true;
}

void Input::ReleaseAll() {
    ReleaseKeys(0, KeyCount);
    // The next report of a key being down then counts as a new press, not as a repeat.
    for (Key& key : _Keys) key.reportedDown = false;
    for (auto& axes : _Axes) axes.fill(0);
    // A finger that has already ended keeps its ending; only those still held are canceled.
    for (Finger& finger : _Fingers) finger.ending = finger.ending.value_or(TouchPhase::Canceled);
    LeaveMouse();
}

void Input::BeginFrame() {
    _MouseMoved = std::exchange(_PendingMouseMove, false);
    _Wheel = std::exchange(_PendingWheel, Vec2(0));
    _Typed.clear();
    _Typed.swap(_PendingTyped);

    // Skips the keys when nothing waits. A frame with a change clears the flag again, so that one
    // more pass can reset the changed marks.
    if (std::exchange(_KeysAtRest, true)) return;
    for (Key& key : _Keys) {
        key.changed = key.pendingChanges > 0;
        if (!key.changed) continue;
        // One change a frame lets a press and release that arrive together show as a frame down
        // and then a frame up.
        --key.pendingChanges;
        key.down = !key.down;
        _KeysAtRest = false;
    }
    // Runs after the loop, so the mirrored joystick sees the keys as they are in this frame.
    if (_KeyboardJoystick) MirrorKeyboard(*_KeyboardJoystick);
}

void Input::MirrorKeyboard(const KeyboardJoystick& map) {
    if (!IsJoystick(map.joystick)) return;
    for (int button = 0; button < JoystickButtonCount; ++button) {
        const Key source = KeyAt(map.buttons[button]);
        _Keys[static_cast<int>(JoystickButton(map.joystick, button))] = {source.down, source.changed};
    }
    for (int axis = 1; const auto& [negative, positive] : map.axes) {
        // Holding both keys of an axis gives 0.
        SetAxis(map.joystick, axis++, (GetKey(positive) ? 1.0F : 0.0F) - (GetKey(negative) ? 1.0F : 0.0F));
    }
}

void Input::FixTouches() {
    // A finished touch stays listed until the next run, so its last phase can be read for a frame.
    std::erase_if(_Fingers, [](const Finger& finger) { return finger.shown && finger.shown->IsOver(); });
    _Touches.clear();
    for (Finger& finger : _Fingers) {
        // The same finger's next touch waits until this one has been shown to its end.
        if (std::ranges::find(_Touches, finger.id, &Touch::fingerId) != _Touches.end()) continue;
        if (!finger.shown) {
            // A touch that is already ending still begins first, so a quick tap shows Began now
            // and its ending at the next run.
            finger.shown = {finger.id, TouchPhase::Began, finger.start};
        } else {
            const auto held = finger.position == finger.shown->position ? TouchPhase::Stationary : TouchPhase::Moved;
            // An ending takes precedence over movement, and the last position is still passed on.
            finger.shown = {finger.id, finger.ending.value_or(held), finger.position};
        }
        _Touches.push_back(*finger.shown);
    }
}

}  // namespace engine

#pragma once

#include <functional>
#include <list>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// Positions are pixels; `Node::WorldToLocal` turns them into a node's own, however it is turned.
struct PointerEvent {
    /// The finger id of the touch, or `Input::MouseFinger`.
    int pointerId = 0;
    Vec2 position{0};
    /// The movement since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches, in `OnScroll`.
    Vec2 wheel{0};
    /// In `OnPointerUp` and `OnEndDrag`: the touch was cancelled, not lifted.
    bool canceled = false;
};

/// Receives the events of each finger, and of the mouse, that hits a raycast target on its node or below it.
///
/// Enter and exit go to the handlers on every node above the hit. Down, up and click go to all handlers of the nearest
/// node that takes presses; a drag goes to the nearest handler that takes it. A touch ends with up, click, exit, in
/// that order; the mouse goes on hovering. When another node takes the drag, the press ends there with an up and no
/// click. A handler that has had a down gets its up even when it is no longer live.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// Every frame of the drag.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    virtual void OnScroll(const PointerEvent& /*event*/) {}

    virtual bool TakesPresses() const { return true; }
    /// Asked in each frame in which a press that is no drag yet is some way from where it began.
    virtual bool TakesDrag(const PointerEvent& /*event*/) const { return false; }
    virtual bool TakesWheel() const { return false; }
};

/// The general relay: calls any number of callbacks for each kind of event.
class EventTrigger : public PointerHandler {
public:
    enum class Type { Down, Up, Enter, Exit, Click };
    using Callback = std::function<void(const PointerEvent&)>;

    void AddEntry(Type type, Callback callback) { _Entries.push_back({type, std::move(callback)}); }

    void OnPointerDown(const PointerEvent& event) override { Relay(Type::Down, event); }
    void OnPointerUp(const PointerEvent& event) override { Relay(Type::Up, event); }
    void OnPointerEnter(const PointerEvent& event) override { Relay(Type::Enter, event); }
    void OnPointerExit(const PointerEvent& event) override { Relay(Type::Exit, event); }
    void OnPointerClick(const PointerEvent& event) override { Relay(Type::Click, event); }

private:
    struct Entry {
        Type type;
        Callback callback;
    };

    void Relay(Type type, const PointerEvent& event) const;

    std::list<Entry> _Entries;  // a callback may add entries
};

}  // namespace engine

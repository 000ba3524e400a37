/*
 * Keeps one Pointer per finger, and one for the mouse, from frame to frame, and compares it with
 * what lies under it now. For a touch, Hover sends exits and enters first, then Press, Drag or
 * Release follows by phase. Press remembers who got the down, Drag may take the press away from
 * them, and Release settles what is left with up, click and end of drag. Handlers are held by
 * handle, since any callback may disable or remove others.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/host/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

using Handlers = std::vector<Handle<PointerHandler>>;
using Event = void (PointerHandler::*)(const PointerEvent&);

Node* NodeAt(Vec2 pixels) {
    const Graphic* hit = HitTest(pixels);
    return hit != nullptr ? &hit->GetNode() : nullptr;
}

PointerHandler* AsLiveHandler(Component& component) {
    return component.IsLive() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

/// The first live handler from `node` upward that `wanted` accepts.
template <class Predicate>
PointerHandler* FindUpward(const Node* node, Predicate wanted) {
    for (; node != nullptr; node = node->GetParent()) {
        for (const auto& component : node->GetComponents()) {
            if (auto* handler = AsLiveHandler(*component); handler != nullptr && wanted(*handler)) return handler;
        }
    }
    return nullptr;
}

// The predicate refuses every handler, so the walk goes on to the root and gathers them all,
// nearest first.
Handlers AllHandlersUpward(const Node* node) {
    Handlers handlers;
    FindUpward(node, [&](PointerHandler& handler) {
        handlers.emplace_back(handler);
        return false;
    });
    return handlers;
}

// The answer is a node, not a handler, because all pressable handlers on it share the press, and
// Release compares nodes to decide on a click.
const Node* PressTarget(const Node* hit) {
    const auto* handler = FindUpward(hit, [](const PointerHandler& candidate) { return candidate.TakesPresses(); });
    return handler != nullptr ? &handler->GetNode() : nullptr;
}

bool Holds(const Handlers& handlers, const Handle<PointerHandler>& handler) {
    return std::ranges::find(handlers, handler.Get(), &Handle<PointerHandler>::Get) != handlers.end();
}

// Only existence is checked here, not whether the handler is live, so one that was disabled
// meanwhile still gets its up, exit or end of drag.
void Send(const Handle<PointerHandler>& handler, Event event, const PointerEvent& data) {
    if (handler) (*handler.*event)(data);
}

}  // namespace

void PointerRouter::Deliver(const Input& input) {
    for (const Touch& touch : input.GetTouches()) DeliverTouch(touch);
    DeliverMouse(input);
}

// The reference points into the vector, so it holds only until another pointer is added or one is
// erased.
PointerRouter::Pointer& PointerRouter::PointerOf(int id) {
    const auto found = std::ranges::find(_Pointers, id, [](const Pointer& p) { return p.event.pointerId; });
    return found != _Pointers.end() ? *found : _Pointers.emplace_back(Pointer{.event = {.pointerId = id}});
}

void PointerRouter::DeliverTouch(const Touch& touch) {
    Pointer& pointer = PointerOf(touch.fingerId);
    PointerEvent& event = pointer.event;
    if (touch.phase == TouchPhase::Began) {
        // Setting the position as well makes the first delta 0, even if the mouse last rested
        // elsewhere.
        event.pressPosition = event.position = touch.position;
        // A handler may have been enabled under the resting mouse; it needs its enter before its down.
        pointer.hovered = nullptr;
    }
    event.delta = touch.position - std::exchange(event.position, touch.position);
    event.canceled = touch.phase == TouchPhase::Canceled;

    // While a list is dragged, the rows that pass under the finger are not being pointed at.
    const bool scrolling = pointer.dragged && pointer.pressed.empty();
    // The pressed list is empty during a drag when the dragging handler was not among those
    // pressed. A handler that drags its own press keeps its hover.
    Node* hit = scrolling ? nullptr : NodeAt(touch.position);
    // Hovering comes before the press, so an enter precedes its down. A cancelled touch enters
    // nothing new; it only gets its exits below.
    if (!event.canceled) Hover(pointer, hit);

    if (touch.phase == TouchPhase::Began) return Press(pointer, hit);
    if (!event.canceled) Drag(pointer);
    if (!touch.IsOver()) return;

    // Without a hit there is no press target, so a cancelled touch gives ups but no click.
    Release(pointer, event.canceled ? nullptr : hit);
    // A lifted mouse is still over something, so its pointer and its entered handlers stay.
    if (touch.fingerId == Input::MouseFinger && !event.canceled) return;
    Hover(pointer, nullptr);
    // The local reference points into this vector and must not be used after the erase.
    std::erase_if(_Pointers, [&](const Pointer& p) { return p.event.pointerId == touch.fingerId; });
}

// A resting mouse points at nothing new, so it does not fight a pad over the cursor of a menu that moves under it.
void PointerRouter::DeliverMouse(const Input& input) {
    const bool turned = input.GetWheel() != Vec2(0);
    // While the button is held, the mouse is delivered as a touch with the id MouseFinger.
    if (input.GetMouseButton() || !(input.HasMouseMoved() || turned)) return;

    Pointer& pointer = PointerOf(Input::MouseFinger);
    PointerEvent& event = pointer.event;
    event.delta = input.GetMousePosition() - std::exchange(event.position, input.GetMousePosition());
    event.canceled = false;
    Node* hit = input.IsMouseInWindow() ? NodeAt(event.position) : nullptr;
    Hover(pointer, hit);
    if (!turned) return;

    event.wheel = input.GetWheel();
    Send(FindUpward(hit, [](const PointerHandler& handler) { return handler.TakesWheel(); }), &PointerHandler::OnScroll,
         event);
    // The event lives on in the pointer, so later events would otherwise carry these notches.
    event.wheel = Vec2(0);
}

void PointerRouter::Hover(Pointer& pointer, Node* hit) {
    // A beginning touch clears the hovered node while handlers are still entered. With no hit, the
    // entered list therefore decides whether exits are due.
    const bool unchanged = hit != nullptr ? hit == pointer.hovered.Get() : pointer.entered.empty();
    pointer.hovered = hit;
    if (unchanged) return;

    // The new list is stored before anything is sent. Handlers in both lists hear nothing: moving
    // from one button to its neighbour sends no exit to a panel that holds both.
    const Handlers before = std::exchange(pointer.entered, AllHandlersUpward(hit));
    for (const auto& handler : before) {
        if (!Holds(pointer.entered, handler)) Send(handler, &PointerHandler::OnPointerExit, pointer.event);
    }
    for (const auto& handler : pointer.entered) {
        if (!Holds(before, handler)) Send(handler, &PointerHandler::OnPointerEnter, pointer.event);
    }
}

void PointerRouter::Press(Pointer& pointer, Node* hit) {
    // The hit itself is kept, not the press target, as a handler between the two may want the
    // drag.
    pointer.pressHit = hit;
    const Node* target = PressTarget(hit);
    if (target == nullptr) return;
    for (const auto& component : target->GetComponents()) {
        auto* handler = AsLiveHandler(*component);
        if (handler != nullptr && handler->TakesPresses()) pointer.pressed.emplace_back(handler);
    }
    // Sending starts only when the list is complete, so a callback that changes the node's
    // components does not disturb the loop above.
    for (const auto& handler : pointer.pressed) Send(handler, &PointerHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Drag(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    if (!pointer.dragged) {
        // The distance is measured straight from the press, in pixels. In a window of 960 × 540 a
        // unit is half a pixel, so 16 units are 8 pixels.
        if (Length(event.position - event.pressPosition) < DragThreshold * Canvas::PixelsPerUnit(GetScreenSize()))
            return;
        pointer.dragged =
            FindUpward(pointer.pressHit.Get(), [&](const PointerHandler& handler) { return handler.TakesDrag(event); });
        if (!pointer.dragged) return;
        if (!Holds(pointer.pressed, pointer.dragged)) {
            // Emptying the list keeps Release from sending a second up or a click, and tells
            // DeliverTouch that this is scrolling.
            for (const auto& handler : std::exchange(pointer.pressed, {})) {
                Send(handler, &PointerHandler::OnPointerUp, event);
            }
        }
        Send(pointer.dragged, &PointerHandler::OnBeginDrag, event);
    }
    if (pointer.dragged->IsLive()) pointer.dragged->OnDrag(event);
}

void PointerRouter::Release(Pointer& pointer, Node* hit) {
    // The target is found before any handler runs, since an up may change the tree.
    const Node* target = PressTarget(hit);
    const Handlers pressed = std::exchange(pointer.pressed, {});
    for (const auto& handler : pressed) Send(handler, &PointerHandler::OnPointerUp, pointer.event);
    // All ups go out before the first click. A handler that an up has disabled gets no click, nor
    // does one whose node is no longer the target.
    for (const auto& handler : pressed) {
        if (handler && handler->IsLive() && &handler->GetNode() == target) handler->OnPointerClick(pointer.event);
    }
    Send(std::exchange(pointer.dragged, nullptr), &PointerHandler::OnEndDrag, pointer.event);
    pointer.pressHit = nullptr;
}

}  // namespace engine

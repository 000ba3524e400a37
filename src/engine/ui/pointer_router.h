#pragma once

#include <vector>

#include "engine/devices/input.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// Turns the frame's touches and mouse into the events of `PointerHandler`. Only the engine uses it.
class PointerRouter {
public:
    /// How far, in canvas units, a press moves before it can be a drag.
    static constexpr float DragThreshold = 16;

    void Deliver(const Input& input);

private:
    using Handlers = std::vector<Handle<PointerHandler>>;

    struct Pointer {
        PointerEvent event;
        Handle<Node> hovered;
        Handlers entered;
        Handle<Node> pressHit;
        Handlers pressed;
        Handle<PointerHandler> dragged;
    };

    Pointer& PointerOf(int id);
    void DeliverTouch(const Touch& touch);
    void DeliverMouse(const Input& input);
    static void Hover(Pointer& pointer, Node* hit);
    static void Press(Pointer& pointer, Node* hit);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, Node* hit);

    std::vector<Pointer> _Pointers;
};

}  // namespace engine

#pragma once

#include <functional>
#include <utility>

#include "engine/ui/pointer_handler.h"

namespace QX_Framework {

/// Relays each kind of pointer event to one replaceable action.
class GUIEventTrigger : public engine::PointerHandler {
public:
    using Action = std::function<void(const engine::PointerEvent&)>;

    void SetPointerClickAction(Action action) { _PointerClickAction = std::move(action); }
    void SetPointerDownAction(Action action) { _PointerDownAction = std::move(action); }
    void SetPointerUpAction(Action action) { _PointerUpAction = std::move(action); }
    void SetPointerEnterAction(Action action) { _PointerEnterAction = std::move(action); }
    void SetPointerExitAction(Action action) { _PointerExitAction = std::move(action); }
    /// A click action that has no use for the event.
    void CallOnClick(std::function<void()> callback) {
        SetPointerClickAction([callback = std::move(callback)](const engine::PointerEvent& /*event*/) {
            if (callback) callback();
        });
    }

    void OnPointerDown(const engine::PointerEvent& event) override { Run(_PointerDownAction, event); }
    void OnPointerUp(const engine::PointerEvent& event) override { Run(_PointerUpAction, event); }
    void OnPointerEnter(const engine::PointerEvent& event) override { Run(_PointerEnterAction, event); }
    void OnPointerExit(const engine::PointerEvent& event) override { Run(_PointerExitAction, event); }
    void OnPointerClick(const engine::PointerEvent& event) override { Run(_PointerClickAction, event); }

private:
    /// Calls a copy, since the action may replace itself.
    static void Run(const Action& action, const engine::PointerEvent& event) {
        if (action) Action{action}(event);
    }

    Action _PointerClickAction;
    Action _PointerDownAction;
    Action _PointerUpAction;
    Action _PointerEnterAction;
    Action _PointerExitAction;
};

}  // namespace QX_Framework

/*
 * Calls the callbacks of the matching type in the order they were added.
 */
#include "engine/ui/pointer_handler.h"

namespace engine {

void EventTrigger::Relay(Type type, const PointerEvent& event) const {
    // An entry that a callback adds is reached in this same pass.
    for (const Entry& entry : _Entries) {
        if (entry.type == type) entry.callback(event);
    }
}

}  // namespace engine

/*
 * Holds sets and removals in a map that reads consult first, and passes them to the real store on
 * a flush that is not set to fail.
 */
#include "support/host/failing_store.h"

#include <utility>

namespace test {

std::optional<std::string> FailingStore::Get(std::string_view key) const {
    const auto changed = _Changes.find(key);
    return changed != _Changes.end() ? changed->second : _Real.Get(key);
}

bool FailingStore::Flush() {
    auto changes = std::exchange(_Changes, {});
    // The changes have already left `_Changes`, so a failed flush drops them and reads fall back
    // to the real store.
    if (_FlushesLeft == 0) return false;
    if (_FlushesLeft) --*_FlushesLeft;
    for (auto& [key, value] : changes) {
        if (value) {
            _Real.Set(key, std::move(*value));
        } else {
            _Real.Remove(key);
        }
    }
    return _Real.Flush();
}

}  // namespace test

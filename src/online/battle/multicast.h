#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace QX_Framework::Network {

/// An event with any number of listeners, called in the order in which they were added.
template <class... Args>
class Multicast {
public:
    /// `owner` only names the listener, for `Remove`.
    void Add(const void* owner, std::function<void(Args...)> listener) {
        _Listeners.emplace_back(owner, std::move(listener));
    }
    void Remove(const void* owner) {
        std::erase_if(_Listeners, [owner](const auto& entry) { return entry.first == owner; });
    }

    void operator()(Args... args) const {
        // A copy, since a listener may add or remove others.
        for (const auto& entry : std::vector(_Listeners)) entry.second(args...);
    }

private:
    std::vector<std::pair<const void*, std::function<void(Args...)>>> _Listeners;
};

}  // namespace QX_Framework::Network

#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

/// The base of whatever a `Handle` can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() { Expire(); }
    /// Empties every handle now, ahead of the object's end.
    void Expire() { *_Alive = false; }

private:
    template <class T>
    friend class Handle;
    friend class SceneTree;
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

namespace detail {
[[noreturn]] void UsedEmptyHandle();
}

/// A reference that reads as empty once its target is gone. Using an empty one stops the program.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : _Target(&target), _Alive(static_cast<const Tracked&>(target)._Alive) {}
    Handle(T* target) {
        if (target != nullptr) *this = Handle(*target);
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// Null when empty.
    T* Get() const { return _Alive && *_Alive ? _Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const {
        if (Get() == nullptr) detail::UsedEmptyHandle();
        return *_Target;
    }
    T* operator->() const { return &**this; }

private:
    T* _Target = nullptr;
    std::shared_ptr<const bool> _Alive;
};

}  // namespace engine

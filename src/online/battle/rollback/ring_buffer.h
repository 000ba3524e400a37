/*
 * Stores a first-in, first-out queue in a vector that is sized once, with _tail at the oldest
 * entry and _size counting from there. Reading or popping past the entries throws, while a full
 * queue refuses the push.
 */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace QX_Framework::Network {

/// A queue of fixed capacity. Entry 0 is the oldest.
template <class T>
class RingBuffer {
public:
    explicit RingBuffer(int capacity) : _data(capacity) {}

    int Size() const { return _size; }
    int Capacity() const { return static_cast<int>(_data.size()); }
    bool IsEmpty() const { return _size == 0; }
    bool IsFull() const { return _size == Capacity(); }

    const T& operator[](int idx) const {
        if (idx < 0 || idx >= _size) throw std::out_of_range("RingBuffer");
        return _data[Slot(idx)];
    }
    const T& Peek() const { return (*this)[0]; }

    /// Refuses when full.
    [[nodiscard]] bool Push(T val) {
        if (IsFull()) return false;
        _data[Slot(_size++)] = std::move(val);
        return true;
    }
    /// Takes out the oldest entry.
    T Pop() {
        if (IsEmpty()) throw std::out_of_range("RingBuffer");
        --_size;
        // Slot(1) is worked out from the old _tail, which still picks the entry returned.
        return std::move(_data[std::exchange(_tail, Slot(1))]);
    }

private:
    // Wraps at the end: with capacity 4 and _tail 3, index 2 is slot 1.
    std::size_t Slot(int idx) const { return (_tail + idx) % _data.size(); }

    std::vector<T> _data;
    std::size_t _tail = 0;
    int _size = 0;
};

}  // namespace QX_Framework::Network

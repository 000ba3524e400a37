/*
 * Derives numbers, points and picks from the raw engine output with its own arithmetic, as the
 * standard distributions may differ between libraries. Every draw advances the same engine, so
 * adding or reordering draws changes all that follows for a seed.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

#include "engine/base/geometry.h"

namespace test {

/// Chance that a seed repeats, with any standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _Engine(seed) {}

    /// Both ends included.
    int Between(int least, int most) { return least + static_cast<int>(_Engine() % (most - least + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    /// From 0 to just under 1.
    float Fraction() { return static_cast<float>(_Engine() >> 8) / (1 << 24); }
    engine::Vec2 Within(const engine::Rect& rect) {
        return rect.min + rect.Size() * engine::Vec2{Fraction(), Fraction()};
    }

    template <class Range>
    auto Among(const Range& choices) {
        // `choices` must not be empty, or `Between` would divide by zero.
        return *std::next(std::begin(choices), Between(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class T>
    T Among(std::initializer_list<T> choices) {
        return Among<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937 _Engine;
};

}  // namespace test

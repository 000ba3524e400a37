#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>

#include "framework/namespaces.h"

namespace QX_Application {

/// What a settings page holds after a frame.
///
/// A `Using…Menu` class builds a page from a record and reads it back into this; it keeps no state and stores nothing.
/// Its caller owns the page, steps it, and passes `close` in the frame in which the player leaves it.
template <class Record>
struct PageState {
    PageState(const Record& shown, const Record& stored, bool leaving, bool restore = false)
        : record(shown), changeSaveData(leaving && shown != stored), initialize(restore && !leaving) {}

    Record record;
    /// The page is being left, and differs from the stored record.
    bool changeSaveData;
    /// The row that restores the defaults was confirmed.
    bool initialize;
};

/// Where a stored value stands among those that a row offers; the first position for any other.
template <class Values, class Value>
constexpr int PositionOf(const Values& values, const Value& value) {
    const auto found = std::ranges::find(values, value);
    return found != std::ranges::end(values) ? static_cast<int>(found - std::ranges::begin(values)) : 0;
}

/// The value at a row's position; zero for a position that it does not have.
template <class Values>
constexpr auto ValueAt(const Values& values, int position) {
    const bool known = position >= 0 && position < std::ssize(values);
    return known ? values[static_cast<std::size_t>(position)] : std::ranges::range_value_t<Values>{};
}

}  // namespace QX_Application

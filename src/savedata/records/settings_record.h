#pragma once

#include "framework/namespaces.h"

namespace QX_Application {

/// What all settings records share. They are values whose fields are named as in the stored JSON.
///
/// The defaults are what a record's static `Reset` gives; a record made with `{}` is mostly zeros.
template <class Record>
struct SettingsRecord {  // NOLINT(bugprone-crtp-constructor-accessibility): the records are aggregates
    static Record Copy(const Record& src) { return src; }
    static bool IsMatch(const Record& data1, const Record& data2) { return data1 == data2; }

    bool operator==(const SettingsRecord&) const = default;
};

/// Gives a loaded field its default when it lies outside `min` to `max`.
template <class Field, class Limit>
constexpr void KeepWithin(Field& field, Limit min, Limit max, Field fallback) {
    if (field < min || field > max) field = fallback;
}

}  // namespace QX_Application

#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace QX_Framework {

/// One text in the six languages, in the order of `LocalizeManagerBase::Language`.
struct LocalizeFormat {
    std::string_view ja;
    std::string_view en;
    std::string_view fr;
    std::string_view it;
    std::string_view ge;
    std::string_view sp;
};

/// A row as a table file writes it: the id, then either six texts or one that serves every language.
struct TextRow {
    constexpr TextRow(auto rowId, const char* ja, const char* en, const char* fr, const char* it, const char* ge,
                      const char* sp)
        : id(static_cast<std::size_t>(rowId)), texts{ja, en, fr, it, ge, sp} {}
    constexpr TextRow(auto rowId, const char* all) : TextRow(rowId, all, all, all, all, all, all) {}

    std::size_t id;
    LocalizeFormat texts;
};

/// Compiles the rows of a table file into an array indexed by id. A row that is out of its place, or has lost a
/// language, does not compile.
template <std::size_t Count>
consteval std::array<LocalizeFormat, Count> MakeTextTable(const TextRow (&rows)[Count]) {
    std::array<LocalizeFormat, Count> table;
    for (std::size_t index = 0; index < Count; ++index) {
        if (rows[index].id != index) throw std::logic_error("The rows are not in the order of their ids");
        table[index] = rows[index].texts;
    }
    return table;
}

}  // namespace QX_Framework

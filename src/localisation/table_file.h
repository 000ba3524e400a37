#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>

#include "localisation/localize_format.h"

// What a table file such as text_table.inc is written in. Only the source file that compiles a table needs this:
//
//     constexpr auto Table = MakeTextTable({
//     #include "my_texts.inc"
//     });

#define BUTTON_ICON(number) "<sprite=\"IconButton\" index=" #number ">"

namespace QX_Framework {

/// Stands for the texts of an earlier row.
struct SameAs {
    constexpr explicit SameAs(auto rowId) : id(static_cast<std::size_t>(rowId)) {}

    std::size_t id;
};

/// An id, which is an integer or an enumerator, with six texts, one text for every language, or `SameAs`.
struct TextRow {
    constexpr TextRow(auto rowId, const char* ja, const char* en, const char* fr, const char* it, const char* ge,
                      const char* sp)
        : id(static_cast<std::size_t>(rowId)), texts{ja, en, fr, it, ge, sp} {}
    constexpr TextRow(auto rowId, const char* all) : TextRow(rowId, all, all, all, all, all, all) {}
    constexpr TextRow(auto rowId, SameAs earlier) : id(static_cast<std::size_t>(rowId)), source(earlier.id) {}

    std::size_t id;
    LocalizeFormat texts;
    std::optional<std::size_t> source;
};

/// The rows as an array indexed by id. A row that is out of its place, or has lost a language, does not compile.
template <std::size_t Count>
consteval std::array<LocalizeFormat, Count> MakeTextTable(const TextRow (&rows)[Count]) {
    std::array<LocalizeFormat, Count> table;
    for (std::size_t index = 0; index < Count; ++index) {
        const TextRow& row = rows[index];
        if (row.id != index) throw std::logic_error("The rows are not in the order of their ids");
        if (row.source && *row.source >= index) throw std::logic_error("SameAs must name an earlier row");
        table[index] = row.source ? table[*row.source] : row.texts;
    }
    return table;
}

}  // namespace QX_Framework

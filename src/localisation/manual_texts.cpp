/*
 * Builds the manual's text table at compile time and serves its rows by id.
 */
#include "localisation/manual_texts.h"

#include "localisation/localize_manager_base.h"
#include "localisation/table_file.h"

namespace QX_Application {
namespace {

using enum ManualText;

constexpr auto Table = QX_Framework::MakeTextTable({
#include "localisation/manual_texts.inc"
});

}  // namespace

std::string GetManualText(ManualText id) {
    // A row missing at the table's end still compiles; `at` then throws for its id.
    return QX_Framework::Localize(Table.at(static_cast<std::size_t>(id)));
}

}  // namespace QX_Application

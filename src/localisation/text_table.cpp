/*
 * Compiles the main text table.
 */
#include "localisation/table_file.h"
#include "localisation/text_ids.h"

namespace QX_Framework {

// The declared size makes a missing or surplus row a compile error.
constinit const std::array<LocalizeFormat, TLocalizeText::Count> TLocalizeText::Table = MakeTextTable({
#include "localisation/text_table.inc"
});

}  // namespace QX_Framework

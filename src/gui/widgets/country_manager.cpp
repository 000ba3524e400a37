/*
 * Builds a table of country names, codes and flags from a fixed list and looks its rows up by
 * index. One manager is shared through a run-local handle, which Awake claims, Remove clears and
 * singleton reads. CreateData, reached through Initialize, has to run before GetData can give more
 * than blank rows, because the constructor stores only the flag function.
 */
#include "gui/widgets/country_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/base/run_local.h"

namespace QX_Framework {
inline namespace Countory {
namespace {

struct Row {
    std::string_view code;
    std::string_view name;
};

// Six codes have a lower-case l, and are shown so. The spaces are non-breaking.
constexpr auto Rows = std::to_array<Row>({
    {"", ""},
    {"AE", "UAE"},
    {"AR", "Argentina"},
    {"AT", "Austria"},
    {"AU", "Australia"},
    {"BE", "Belgium"},
    {"BG", "Bulgaria"},
    {"BH", "Bahrain"},
    {"BR", "Brazil"},
    {"CA", "Canada"},
    {"CH", "Switzerland"},
    {"Cl", "Chile"},
    {"CN", "China"},
    {"CO", "Colombia"},
    {"CY", "Cyprus"},
    {"CZ", "Czech\u00A0Republic"},
    {"DE", "Germany"},
    {"DK", "Denmark"},
    {"ES", "Spain"},
    {"FI", "Finland"},
    {"FR", "France"},
    {"GB", "UK"},
    {"GR", "Greece"},
    {"HK", "Hong\u00A0Kong"},
    {"HR", "Croatia"},
    {"HU", "Hungary"},
    {"ID", "Indonesia"},
    {"IE", "Ireland"},
    {"Il", "Israel"},
    {"IN", "India"},
    {"IS", "Iceland"},
    {"IT", "Italy"},
    {"JP", "Japan\u00A0"},
    {"KR", "Korea"},
    {"KW", "Kuwait"},
    {"lB", "Lebanon"},
    {"lU", "Luxembourg"},
    {"MT", "Malta"},
    {"MX", "Mexico"},
    {"MY", "Malaysia"},
    {"Nl", "Netherlands"},
    {"NO", "Norway"},
    {"NZ", "New\u00A0Zealand"},
    {"OM", "Oman"},
    {"PE", "Peru"},
    {"Pl", "Poland"},
    {"PT", "Portugal"},
    {"QA", "Qatar"},
    {"RO", "Romania"},
    {"RU", "Russia"},
    {"SA", "Saudi\u00A0Arabia"},
    {"SE", "Sweden"},
    {"SG", "Singapore"},
    {"SI", "Slovenia"},
    {"SK", "Slovakia"},
    {"TH", "Thailand"},
    {"TR", "Turkey"},
    {"TW", "Taiwan,\u00A0Province\u00A0of\u00A0China"},
    {"UA", "Ukraine"},
    {"US", "United\u00A0States"},
    {"ZA", "South\u00A0Africa"},
});
// A row's position is the index that GetData takes, so the rows must stand in the order of
// CountryIndex. This check catches a missing or extra row, but not two that are swapped.
static_assert(Rows.size() == std::tuple_size_v<CountryManager::Table>);

engine::Handle<CountryManager>& Singleton() {
    return engine::RunLocal<engine::Handle<CountryManager>>();
}

// The lambda takes an unsigned char because toupper is undefined for negative values other than
// EOF, which a plain char can hold.
std::string UpperCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

engine::Handle<CountryManager> CountryManager::singleton() {
    return Singleton();
}

void CountryManager::Awake() {
    // A manager that wakes while another holds the handle leaves it alone, so the first one stays
    // in use.
    if (!Singleton()) Singleton() = *this;
}

void CountryManager::Remove() {
    Singleton() = nullptr;
}

void CountryManager::CreateData() {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const std::string code(Rows[i].code);
        // The stored code keeps the spelling of the list, and only the flag lookup gets capitals:
        // "Cl" is kept for display while the flag is asked for as "CL". The sort priority is the
        // row number.
        _Data[i] = {std::string(Rows[i].name), code, _Flags(UpperCase(code)), static_cast<int>(i)};
    }
}

const CountryData& CountryManager::GetData(CountryIndex idx) const {
    // A negative index wraps to a large unsigned number here, so the single comparison below sends
    // both -1 and a too large index to row 0.
    const auto row = static_cast<std::size_t>(idx);
    return _Data[row < _Data.size() ? row : 0];
}

}  // namespace Countory
}  // namespace QX_Framework

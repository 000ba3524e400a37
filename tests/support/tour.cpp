/*
 * Collects tours in one registry and runs them under chosen conditions. Constructing a Tour puts a
 * copy of it there, and All() hands the registry out. Make() builds an unstarted App from the
 * outing, sets the direction, and only then calls the walk.
 */
#include "support/tour.h"

#include <array>

#include <fmt/format.h>

namespace test {
namespace {

using enum QX_Framework::DisplayDirection;

std::vector<Tour>& Registered() {
    // A local static is built on first use, so tours defined as constants in other source files
    // can register before main, in whatever order those files are initialised.
    static std::vector<Tour> tours;
    return tours;
}

}  // namespace

std::string Outing::Name() const {
    // The enum values index both arrays, so the order here must follow the enums; at() throws for
    // a value beyond the end.
    constexpr std::array languages{"xx", "ja", "en", "fr", "it", "de", "es"};
    constexpr std::array directions{"landscape", "portrait", "portrait_upside_down", "landscape_upside_down"};
    const std::string size = window != Outing().window ? fmt::format("-{}x{}", window.x, window.y) : "";
    return fmt::format("{}-{}{}", languages.at(static_cast<std::size_t>(language)),
                       directions.at(static_cast<std::size_t>(direction)), size);
}

Tour::Tour(std::string name, std::function<void(Visit&)> walk) : _Name(std::move(name)), _Walk(std::move(walk)) {
    Registered().push_back(*this);
}

const std::vector<Tour>& Tour::All() {
    return Registered();
}

void Tour::Make(const Outing& outing, const std::function<void(App&, const std::string&)>& show) const {
    App app({.language = outing.language, .window = outing.window, .start = false});
    app.ChangeSettings([&](auto& settings) { settings._DisplayConfig.SetDirection(outing.direction); });
    Player player(app);
    Visit visit{app, player, outing.direction, [&](const std::string& screen) { show(app, screen); }};
    _Walk(visit);
}

std::vector<Outing> OutingsIn(const std::vector<engine::SystemLanguage>& languages) {
    std::vector<Outing> outings;
    for (const auto language : languages) {
        for (const auto direction : {LandScape, Prtrait}) outings.push_back({language, direction});
    }
    return outings;
}

std::vector<Outing> AllOutings() {
    using enum engine::SystemLanguage;
    // Six languages in two directions give 12 outings; the 2 upside down and the 4 with other
    // windows, all in the default language, make 18.
    std::vector<Outing> outings = OutingsIn({Japanese, English, French, Italian, German, Spanish});
    for (const auto direction : {LandScapeUpsideDown, PrtraitUpsideDown}) outings.push_back({.direction = direction});
    for (const engine::IVec2 window : {engine::IVec2(1024, 768), engine::IVec2(1600, 720)}) {
        for (const auto direction : {LandScape, Prtrait}) outings.push_back({.direction = direction, .window = window});
    }
    return outings;
}

}  // namespace test

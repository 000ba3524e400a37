#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/screen_wrapper.h"
#include "support/players/player.h"

namespace test {

/// The conditions under which a tour is made.
struct Outing {
    engine::SystemLanguage language = engine::SystemLanguage::English;
    QX_Framework::DisplayDirection direction = QX_Framework::DisplayDirection::LandScape;
    engine::IVec2 window{1280, 720};

    /// Such as "en-landscape", with the window's size when it is not the usual one.
    std::string Name() const;
};

/// What a tour works with. The application has not been started yet, and has the outing's direction in its settings.
struct Visit {
    App& app;
    Player& player;
    QX_Framework::DisplayDirection direction;
    /// Names the screen now shown: the gallery takes its picture and the layout test checks it.
    std::function<void(const std::string& screen)> Show;
};

/// A walk through some screens. Each file in tests/screens/ defines its tours as constants:
///
///     const test::Tour Dialogs("dialogs", [](test::Visit& visit) { ...; visit.Show("dialog-yes-no"); });
class Tour {
public:
    Tour(std::string name, std::function<void(Visit&)> walk);

    static const std::vector<Tour>& All();
    const std::string& Name() const { return _Name; }
    void Make(const Outing& outing, const std::function<void(App&, const std::string& screen)>& show) const;

private:
    std::string _Name;
    std::function<void(Visit&)> _Walk;
};

/// Landscape and portrait in each of the languages.
std::vector<Outing> OutingsIn(const std::vector<engine::SystemLanguage>& languages);
/// Those of all six languages, the two upside-down directions, and 4:3 and 20:9 windows in landscape and portrait.
std::vector<Outing> AllOutings();

}  // namespace test

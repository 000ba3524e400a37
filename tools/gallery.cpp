// Writes a picture of every screen, for looking at.

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "support/tour.h"

namespace {

constexpr const char* Usage = R"(Usage: veltrax-gallery FOLDER [TOUR [OUTING]]

Writes FOLDER/<screen>.<outing>.png, upright, in landscape and portrait, English and Japanese.
TOUR picks the tours whose name contains it ("" for all). OUTING picks in the same way among all six languages, four
directions and three window shapes: "de-", "upside_down", "1024x768".
)";

std::vector<test::Outing> PickOutings(const char* wanted) {
    using enum engine::SystemLanguage;
    // No OUTING gives 4 outings, whereas "" is found in every name and so keeps all 18.
    if (wanted == nullptr) return test::OutingsIn({English, Japanese});
    auto outings = test::AllOutings();
    // The match may be anywhere in the name, so "landscape" also keeps "landscape_upside_down".
    std::erase_if(outings, [&](const test::Outing& outing) { return outing.Name().find(wanted) == std::string::npos; });
    return outings;
}

// An exception ends just this tour in this outing: it is reported, pictures already written stay,
// and the caller goes on with the next.
bool Photograph(const test::Tour& tour, const test::Outing& outing, const std::filesystem::path& folder) try {
    tour.Make(outing, [&](test::App& app, const std::string& screen) {
        const auto file = folder / fmt::format("{}.{}.png", screen, outing.Name());
        std::filesystem::create_directories(folder);
        // Turning by the negative of the canvas rotation undoes it, which makes the picture
        // upright.
        app.SavePicture(file, -QX_Framework::ScreenWrapper::GetCanvasRotation(outing.direction));
        std::puts(file.c_str());
    });
    return true;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}, {}: {}\n", tour.Name(), outing.Name(), error.what());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // A leading dash is refused so that an option such as --help does not become a folder.
    if (argc < 2 || argc > 4 || argv[1][0] == '-') {
        std::fputs(Usage, stderr);
        return 2;
    }
    bool complete = true;
    for (const test::Tour& tour : test::Tour::All()) {
        if (argc > 2 && tour.Name().find(argv[2]) == std::string::npos) continue;
        for (const test::Outing& outing : PickOutings(argc > 3 ? argv[3] : nullptr)) {
            // &= calls Photograph even after a failure, where && would skip the remaining
            // pictures.
            complete &= Photograph(tour, outing, argv[1]);
        }
    }
    return complete ? 0 : 1;
}

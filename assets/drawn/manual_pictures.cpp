// Takes the manual's pictures from the stand-in game, so that they always show it as it is.
//
//     manual_pictures FOLDER

#include <png.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "standin/game/autopilot.h"
#include "standin/game/cabinet.h"
#include "standin/game/course.h"
#include "standin/video/picture.h"
#include "standin/video/road_shapes.h"

namespace standin {
namespace {

/// A part of the frame, and how many times it is enlarged, so that its pixels stay square on the page.
struct Cut {
    // The first four count pixels of the frame, before enlarging. The file written measures width
    // * zoom by height * zoom, so AroundBike gives 160 * 3 = 480 by 112 * 3 = 336.
    int left, top, width, height, zoom;
};

constexpr Cut Whole{0, 0, Width, Height, 2};
constexpr Cut AroundBike{80, 112, 160, 112, 3};
constexpr Cut Specimen{0, 0, 120, 84, 4};

class Album {
public:
    explicit Album(std::filesystem::path folder) : _Folder(std::move(folder)) {
        std::filesystem::create_directories(_Folder);
    }

    void Add(const char* name, const State& state, const Cut& cut = Whole) {
        DrawPicture(state, _Frame);
        Write(name, cut);
    }

    /// One thing on its own, standing on a piece of road.
    void Add(const char* name, Shape shape, float scale, Color tint = White) {
        // The top 56 rows are sky and the other 28 are flat road. The share passed to Mix grows
        // from 0 at the top, and row 28 gets 28 * Opaque / 56, half of Opaque.
        constexpr int horizon = 56;
        const Canvas canvas(_Frame);
        // Only the rows inside Specimen are repainted. Whatever the last picture left below them
        // stays in _Frame, but the cut does not reach it.
        for (int y = 0; y < Specimen.height; ++y) {
            canvas.Row(y, 0, Width, y < horizon ? Mix(Night, Rgb(0x4A1C78), y * Opaque / horizon) : Rgb(0x2A2F55));
        }
        Draw(canvas, shape, {.at = {Specimen.width / 2.0F, Specimen.height - 8.0F}, .scale = scale, .tint = tint});
        Write(name, Specimen);
    }

private:
    void Write(const std::string& name, const Cut& cut) const {
        std::vector<Color> pixels;
        // Whole-number division repeats each frame pixel zoom times across and down. In
        // AroundBike, x = 7 and y = 4 read column 80 + 7 / 3 = 82 of row 112 + 4 / 3 = 113.
        for (int y = 0; y < cut.height * cut.zoom; ++y) {
            for (int x = 0; x < cut.width * cut.zoom; ++x) {
                pixels.push_back(_Frame.at((cut.top + y / cut.zoom) * Width + cut.left + x / cut.zoom));
            }
        }
        // libpng's simplified API expects the structure zeroed, with the version set, before the
        // call.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = cut.width * cut.zoom;
        image.height = cut.height * cut.zoom;
        image.format = PNG_FORMAT_RGBA;
        // The row stride of 0 tells libpng that the rows are packed without gaps, as the loops
        // above leave them. The call returns 0 on failure and puts the reason in image.message.
        if (png_image_write_to_file(&image, (_Folder / (name + ".png")).c_str(), 0, pixels.data(), 0, nullptr) == 0) {
            throw std::runtime_error(name + ": " + image.message);
        }
    }

    std::filesystem::path _Folder;
    Pixels _Frame{};
};

/// Player 1 does what `controls` says, or else what the demonstration's rider would; player 2 always does the latter.
State PlayUntil(State state, const std::function<bool(const State&, const Rider&)>& done, int controls = 0) {
    // The condition is asked before each step, so a state that already meets it comes back
    // unstepped. The state is a copy, which lets several scenes branch from one.
    for (int frame = 0; !done(state, state.riders[0]); ++frame) {
        if (frame > 30 * 60 * Second) throw std::runtime_error("A scene never came about");
        state.buttons = controls != 0 ? controls : Autopilot(state, state.riders[0]);
        // Moves the second rider's buttons up eleven bits to player 2's part of the input word,
        // for example 0x10 to 0x8000.
        state.buttons |= Autopilot(state, state.riders[1]) << MORVANE_P1TOP2_SHIFTBIT;
        Step(state);
    }
    return state;
}

State PlayFor(const State& state, int frames, int controls = 0) {
    return PlayUntil(
        state, [&](const State& now, const Rider&) { return now.frame >= state.frame + frames; }, controls);
}

// The button is held for one step only, because PlayUntil overwrites the buttons before its next
// step.
State Press(State state, std::uint32_t button) {
    state.buttons = button;
    Step(state);
    return state;
}

void TakeRiderPictures(Album& album, State race) {
    constexpr int throttle = MORVANE_P1_BUTTONA;
    // This changes the function's own copy of the race, and the full turbo carries over to all
    // four scenes.
    race.riders[0].turbo = FullTurbo;
    album.Add("boosting", PlayFor(race, 10, MORVANE_P1_BUTTONC), AroundBike);
    album.Add("off_road", PlayFor(race, Second, throttle | MORVANE_P1_RIGHT), AroundBike);
    const auto bumped = [](const State&, const Rider& rider) { return rider.shieldFrames > 0 && rider.crashFrames == 0; };
    // A separate copy keeps the truck out of the crash scene below.
    State ramming = race;
    const Rider& rider = race.riders[0];
    ramming.rivals[0] = {.vehicle = Vehicle::Truck, .z = rider.z + 600, .x = rider.x + 200, .targetX = rider.x + 200};
    album.Add("bumped", PlayUntil(ramming, bumped, throttle), AroundBike);
    race.riders[0].crashFrames = CrashFrames;
    album.Add("crashed", PlayFor(race, 12), AroundBike);
}

// The played scenes grow out of one another: title leads to grid, grid to race, race to second and
// second to late. Changing one condition therefore moves the pictures that come after it.
void TakePictures(Album& album) {
    State title;
    title.memory.region = MORVANE_REGION_EUROPE;
    title = Press(PlayFor(title, Second), MORVANE_P1_COIN);
    album.Add("title", title);

    const State grid = PlayUntil(Press(title, MORVANE_P1_START), [](const State& state, const Rider&) {
        return state.screen == Screen::Countdown && state.screenFrames > 0;
    });
    album.Add("grid", grid);
    const State race = PlayUntil(grid, [](const State&, const Rider& rider) {
        return rider.chain > 1 && rider.noticeFrames == 0 && rider.turbo > FullTurbo / 4;
    });
    album.Add("race", race);
    TakeRiderPictures(album, race);
    album.Add("close_pass",
              PlayUntil(race, [](const State&, const Rider& rider) { return rider.noticeFrames == NoticeFrames; }));

    const State second = PlayUntil(race, [](const State&, const Rider& rider) { return rider.z > StageLength; });
    album.Add("checkpoint", PlayFor(second, Second / 2));
    const State joined = Press(Press(second, MORVANE_P1_COIN), MORVANE_P1_START << MORVANE_P1TOP2_SHIFTBIT);
    album.Add("two_players", PlayFor(joined, 12 * Second));

    State late = PlayUntil(second, [](const State&, const Rider& rider) {
        return StageAt(rider.z) == 3 && rider.noticeFrames == 0 && rider.boostFrames > 0 && std::abs(rider.lean) > 20;
    });
    album.Add("riding", late);
    late.credits = late.riders[0].clock = 1;
    // Ends on a whole multiple of Second. With Second at 60 and the frame at 130, it plays 120 -
    // 10 = 110 frames and stops at 240.
    late = PlayFor(late, 2 * Second - late.frame % Second);
    album.Add("continue", late);
    album.Add("best_riders", PlayUntil(late, [](const State& state, const Rider&) {
                  return state.screen == Screen::Ranking && state.screenFrames > Second;
              }));

    album.Add("rival", shapes::Bike, 1, Pink);
    album.Add("truck", shapes::Truck, 0.8F, Grey);
    album.Add("barrier", shapes::Barrier, 1.1F);
    album.Add("gate", shapes::Gate, 0.24F, Gold);
    album.Add("gem", shapes::Gem, 1.5F);
    album.Add("cell", shapes::Cell, 1.25F);
}

}  // namespace
}  // namespace standin

int main(int count, char** arguments) {
    try {
        if (count != 2) throw std::runtime_error("usage: manual_pictures FOLDER");
        standin::Album album(arguments[1]);
        standin::TakePictures(album);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

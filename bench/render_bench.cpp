// What a frame costs in a window of 1280 x 720. The CPU column counts all threads, the driver's too.
// Needs a display: `xvfb-run -s '-screen 0 1280x720x24' render_bench`.

#include <benchmark/benchmark.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/desktop/game_window.h"
#include "scenes/play/filter_material.h"
#include "support/app.h"

namespace {

using namespace engine;

constexpr IVec2 GameSize{320, 224};

// Supplies the next picture by filling one buffer with the next shade: 1 first, up to 255, then 0.
// The span it returns looks into that buffer, so the next call changes what it shows.
class MovingPicture {
public:
    std::span<const std::uint8_t> Next() {
        std::ranges::fill(_Pixels, ++_Shade);
        return _Pixels;
    }

private:
    std::vector<std::uint8_t> _Pixels = std::vector<std::uint8_t>(4UL * GameSize.x * GameSize.y);
    std::uint8_t _Shade = 0;
};

// Runs eachFrame and then one engine step into the window, the same way for the untimed frames as
// for the timed ones. The callbacks hold references to the caller's locals, which outlive this
// call.
void Show(benchmark::State& state, test::App& app, const std::function<void()>& eachFrame) {
    host::GameWindow window(app.Host().GetAssetsFolder());
    const auto step = [&] {
        eachFrame();
        app.Engine().Step(test::App::FrameTime, &window);
    };
    // Long enough for the window to have rehearsed all its shaders.
    for (int frame = 0; frame < 120; ++frame) step();
    for (auto _ : state) step();
}

/// The game picture on a wallpaper, under a pad's worth of translucent controls.
RawImage& AddGame(Node& canvas, const std::shared_ptr<Texture>& texture) {
    canvas.AddChild("Wallpaper").Add<Image>(LoadSprite("play/wallpaper_1")).Cover();
    auto& game = canvas.AddChild("Game").Place(anchor::Center, {0, 0}, {1440, 1080}).Add<RawImage>();
    game.SetTexture(texture);
    for (int control = 0; control < 8; ++control) {
        // Even controls stand on the left and odd ones on the right, two to a row. Control 5 gets
        // 740 and -300 + 5 / 2 * 220 = 140.
        const Vec2 position(control % 2 == 0 ? -740 : 740, -300 + control / 2 * 220);
        Node& node = canvas.AddChild("Control").Place(anchor::Center, position, Vec2(control == 0 ? 340 : 170));
        node.Add<Image>(LoadSprite("ui/disc"), Color::Black().WithAlpha(0.4F));
        node.AddChild("Ring").Add<Image>(LoadSprite("ui/ring"), Color::White().WithAlpha(0.7F));
        node.AddChild("Label").Add<Text>(TextStyle{.align = Align::Center}, "A");
    }
    return game;
}

void Play(benchmark::State& state, const std::vector<const char*>& keywords) {
    test::App app(test::Bare());
    const auto texture = std::make_shared<Texture>("Game", GameSize);
    const auto material = QX_Application::scenes::MakeFilterMaterial();
    // An empty list still leaves the filter material in place, so Plain differs from the other
    // runs by its keywords alone.
    for (const char* keyword : keywords) material->SetKeyword(keyword, true);
    AddGame(test::AddCanvas(), texture).SetMaterial(material);
    MovingPicture picture;
    Show(state, app, [&] { texture->Upload(picture.Next()); });
}

enum class Motion { None, OneRow, Everything };

void Menu(benchmark::State& state, Motion motion) {
    test::App app(test::Bare());
    // No picture is uploaded and no filter material set here, which leaves the menu's own motion
    // as the difference between the runs.
    AddGame(test::AddCanvas(), std::make_shared<Texture>("Game", GameSize));
    Node& menu = test::AddCanvas(1);
    menu.AddChild("Shade").Add<Image>(Color::Black().WithAlpha(0.9F));
    Node* row = nullptr;
    for (int index = 0; index < 8; ++index) {
        row = &menu.AddChild("Row").Place(anchor::Center, {0, 400 - 115 * index}, {1440, 96});
        row->Add<Image>(LoadSprite("ui/plate"), Color::Hex(0x1B2750)).SliceAcross(48, 48);
        row->AddChild("Label").Add<Text>(TextStyle{}, "Diagonal Input Detection Angle");
    }
    // After the loop, row points to the last row made, the one at 400 - 115 * 7 = -405.
    Node& moving = motion == Motion::Everything ? menu : *row;
    int frame = 0;
    // Even frames get 0.8 and odd ones 0.9. With Motion::None the count is not reached and 0.9 is
    // set every time, so the opacity stays the same.
    Show(state, app, [&] { moving.SetOpacity(motion != Motion::None && ++frame % 2 == 0 ? 0.8F : 0.9F); });
}

void PerFrame(benchmark::internal::Benchmark* benchmark) {
    // Real time decides how many iterations run, while the CPU time is taken for the whole process
    // instead of the calling thread.
    benchmark->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Play, Plain, {})->Apply(PerFrame);
BENCHMARK_CAPTURE(Play, ScanLines, {"FLAG_SCAN_LINE_ON"})->Apply(PerFrame);
BENCHMARK_CAPTURE(Play, AllFilters,
                  {"FLAG_RGB_NOISE_ON", "FLAG_SCAN_TAIL_ON", "FLAG_SCAN_LINE_ON", "FLAG_CRT_DARK_ON", "FLAG_CRT_ON",
                   "FLAG_RGB_BLUR_ON"})
    ->Apply(PerFrame);
BENCHMARK_CAPTURE(Menu, AtRest, Motion::None)->Apply(PerFrame);
BENCHMARK_CAPTURE(Menu, OneRowChanging, Motion::OneRow)->Apply(PerFrame);
BENCHMARK_CAPTURE(Menu, Fading, Motion::Everything)->Apply(PerFrame);

}  // namespace

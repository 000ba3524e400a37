#include "support/app.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace test {
namespace {

host::Bitmap TurnedLeft(const host::Bitmap& picture) {
    host::Bitmap turned({picture.size.y, picture.size.x});
    for (int y = 0; y < turned.size.y; ++y) {
        for (int x = 0; x < turned.size.x; ++x) turned.Row(y)[x] = picture.Row(x)[picture.size.x - 1 - y];
    }
    return turned;
}

}  // namespace

App::App(Setup setup) : _Setup(std::move(setup)), _Host(_Data.Path()) {
    _Host.language = _Setup.language;
    _Host.window = _Setup.window;
    if (_Setup.start) Start();
}

App::~App() = default;

void App::Start(std::function<void()> launch) {
    if (launch) _Setup.launch = std::move(launch);
    _Engine = std::make_unique<engine::Engine>(_Host);
    _Host.Begin(Devices());
    _Setup.launch();
}

void App::Restart() {
    Stop();
    Start();
}

void App::Step(int frames, float frameTime) {
    for (int frame = 0; frame < frames; ++frame) {
        _Host.AdvanceClocks(frameTime);
        _Engine->Step(frameTime);
    }
}

void App::Wait(float seconds) {
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool App::WaitUntil(const std::function<bool()>& done, float seconds) {
    for (long frames = std::lround(seconds / FrameTime); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

host::Bitmap App::TakePicture() {
    return host::Bitmap(_Host.window);
}

void App::SavePicture(const std::filesystem::path& file, float degrees) {
    host::Bitmap picture = TakePicture();
    for (long turns = std::lround(degrees / 90) & 3; turns > 0; --turns) picture = TurnedLeft(picture);
    if (!host::WritePng(picture, file)) throw std::runtime_error("Cannot write " + file.string());
}

engine::Node& AddCanvas(int order) {
    return engine::GetSceneRoot().AddChild("Canvas").Add<engine::Canvas>(order).GetNode();
}

}  // namespace test

#include "engine/engine.h"

#include <algorithm>
#include <iterator>

#include "engine/base/fatal_error.h"
#include "engine/base/run_local.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(Host& host) : _Host(host) {
    if (current != nullptr) throw FatalError("The engine is already running.");
    current = this;
    FollowWindowSize();
}

Engine::~Engine() {
    _Tree.Clear();
    _AtNextFrameStart.clear();
    _Steps.clear();
    _NewSteps.clear();
    EndRunLocals();
    current = nullptr;
}

Engine& Engine::Current() {
    if (current == nullptr) throw FatalError("The engine is not running.");
    return *current;
}

void Engine::Step(float seconds, Renderer* renderer) {
    _Host.ReadDevices(_Input);
    BeginFrame(seconds);
    _Input.BeginFrame();
    _Tree.FeedInput();
    _Input.FixTouches();
    _Pointers.Deliver(_Input);
    _Host.Poll();

    _Tree.StartNewComponents();
    _Tree.Update();
    ResumeSteps();
    _Tree.PassGui();
    _Tree.StartNewComponents();
    _Tree.Animate();
    _Tree.LayOut();

    _Host.PlaySound(_Mixer.Mix(_DeltaTime));
    if (renderer != nullptr) Draw(*renderer);
    _Tree.FreeDestroyed();
}

void Engine::BeginFrame(float seconds) {
    _DeltaTime = std::clamp(seconds, 0.0F, MaxFrameTime);
    _GameTime += _DeltaTime;
    ++_FrameCount;
    FollowWindowSize();

    std::ranges::move(_NewSteps, std::back_inserter(_Steps));
    _NewSteps.clear();
    for (const auto& work : std::exchange(_AtNextFrameStart, {})) work();
}

void Engine::FollowWindowSize() {
    // A minimised window may have no size; it keeps its last.
    if (const IVec2 size = _Host.GetWindowSize(); size.x > 0 && size.y > 0) _Tree.SetWindowSize(size);
}

void Engine::ResumeSteps() {
    for (auto& step : _Steps) {
        if (step()) step = nullptr;
    }
    std::erase(_Steps, nullptr);
}

void Engine::Draw(Renderer& renderer) {
    _DrawList.size = _Tree.GetWindowSize();
    _DrawList.time = _GameTime;
    _DrawList.quads.clear();
    ForEachGraphic([this](Graphic& graphic, const Surroundings& around) { graphic.Draw(_DrawList, around); });
    renderer.Draw(_DrawList);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_Paused, paused) == paused) return;
    if (paused) _Input.ReleaseAll();
    _Tree.ReportPause(paused);
}

Host& GetHost() {
    return Engine::Current().GetHost();
}

Vec2 GetScreenSize() {
    return Engine::Current().GetTree().GetWindowSize();
}

Input& GetInput() {
    return Engine::Current().GetInput();
}

}  // namespace engine

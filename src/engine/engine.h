#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/devices/input.h"
#include "engine/host/host.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/pointer_router.h"

namespace engine {

/// One run of the application. A host makes it, lets the application register and load its first scene, and steps it
/// once per frame; ending it ends the application in order. There is one at a time, which the engine's free functions
/// reach, so the application itself has no need of this header.
class Engine {
public:
    /// The longest time a frame stands for, so that timers and sound do not leap after a stall.
    static constexpr float MaxFrameTime = 0.1F;

    explicit Engine(Host& host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    /// One frame: read devices, deliver pointer events and finished requests, start new components, update, animate,
    /// lay out, mix, draw (when given a renderer), destroy.
    void Step(float seconds, Renderer* renderer = nullptr);
    /// Draws the scene as it stands.
    void Draw(Renderer& renderer);
    /// The window lost or regained the player. A pause releases every key and cancels every touch.
    void SetPaused(bool paused);

    Host& GetHost() const { return _Host; }
    Input& GetInput() { return _Input; }
    Mixer& GetMixer() { return _Mixer; }
    SceneTree& GetTree() { return _Tree; }
    float GetDeltaTime() const { return _DeltaTime; }
    double GetGameTime() const { return _GameTime; }
    std::uint64_t GetFrameCount() const { return _FrameCount; }

    void AtNextFrameStart(std::function<void()> work) { _AtNextFrameStart.push_back(std::move(work)); }
    void RunEachFrame(std::function<bool()> step) { _NewSteps.push_back(std::move(step)); }

private:
    void FollowWindowSize();
    void BeginFrame(float seconds);
    void ResumeSteps();

    Host& _Host;
    Input _Input;
    Mixer _Mixer;
    PointerRouter _Pointers;
    SceneTree _Tree;
    DrawList _DrawList;
    std::vector<std::function<void()>> _AtNextFrameStart;
    std::vector<std::function<bool()>> _Steps;
    std::vector<std::function<bool()>> _NewSteps;
    float _DeltaTime = 0;
    double _GameTime = 0;
    std::uint64_t _FrameCount = 0;
    bool _Paused = false;
};

}  // namespace engine

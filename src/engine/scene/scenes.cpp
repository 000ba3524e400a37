/*
 * Registers scenes by name and swaps them between frames. A load or unload only queues its work
 * for the next frame's start, so the caller's scene stays whole until then, and returns an
 * operation that is done from the next frame on.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/base/fatal_error.h"
#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct Scenes {
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::string active;
};

void Unload() {
    Engine::Current().GetTree().ClearScene();
    RunLocal<Scenes>().active.clear();
}

}  // namespace

AsyncOperation AsyncOperation::EndingNextFrame() {
    AsyncOperation operation;
    operation._DoneInFrame = FrameCount() + 1;
    return operation;
}

bool AsyncOperation::IsDone() const {
    return FrameCount() >= _DoneInFrame;
}

void RegisterScene(std::string name, SceneBuilder builder) {
    RunLocal<Scenes>().builders.insert_or_assign(std::move(name), std::move(builder));
}

AsyncOperation LoadSceneAsync(std::string_view name) {
    const auto& builders = RunLocal<Scenes>().builders;
    const auto found = builders.find(name);
    // Thrown to the caller at once, before anything is queued.
    if (found == builders.end()) throw FatalError("The scene \"" + std::string(name) + "\" does not exist.");

    // Copies the name and builder, so registering that name again does not alter a load already
    // queued.
    Engine::Current().AtNextFrameStart([scene = *found] {
        Unload();
        RunLocal<Scenes>().active = scene.first;
        scene.second(GetSceneRoot());
        // After the builder, so that sprites the new scene shares with the old one stay loaded.
        UnloadUnusedAssets();
    });
    return AsyncOperation::EndingNextFrame();
}

AsyncOperation UnloadSceneAsync(std::string_view name) {
    Engine::Current().AtNextFrameStart([name = std::string(name)] {
        // Compared when the work runs: if another scene is active by then, nothing is unloaded.
        if (name == GetActiveSceneName()) Unload();
    });
    return AsyncOperation::EndingNextFrame();
}

const std::string& GetActiveSceneName() {
    return RunLocal<Scenes>().active;
}

Node& GetSceneRoot() {
    return Engine::Current().GetTree().GetSceneRoot();
}

Node& GetPersistentRoot() {
    return Engine::Current().GetTree().GetPersistentRoot();
}

void RunEachFrame(std::function<bool()> step) {
    Engine::Current().RunEachFrame(std::move(step));
}

}  // namespace engine

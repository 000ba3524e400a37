#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

/// Work that the engine finishes at the start of a later frame. A default-made one is done.
class AsyncOperation {
public:
    AsyncOperation() = default;
    static AsyncOperation EndingNextFrame();
    bool IsDone() const;

private:
    std::uint64_t _DoneInFrame = 0;
};

/// Fills the empty root of a scene.
using SceneBuilder = std::function<void(Node& root)>;

void RegisterScene(std::string name, SceneBuilder builder);
/// Replaces the current scene at the start of the next frame. An unknown name is a `FatalError`.
AsyncOperation LoadSceneAsync(std::string_view name);
/// Empties the current scene at the start of the next frame, if it is the one named.
AsyncOperation UnloadSceneAsync(std::string_view name);
/// Empty when no scene is loaded.
const std::string& GetActiveSceneName();

/// The parent of all that goes with the current scene.
Node& GetSceneRoot();
/// The parent of all that survives scene loads. It is stepped before the scene and ended before it.
Node& GetPersistentRoot();

/// Calls `step` once in every frame from the next on, after the updates, until it returns true or the run ends.
void RunEachFrame(std::function<bool()> step);

}  // namespace engine

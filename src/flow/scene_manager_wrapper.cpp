#include "flow/scene_manager_wrapper.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace QX_Framework {

void SceneManagerWrapper::LoadAcync(std::string sceneName, OnLoadedScene loadedScene, std::any userData) {
    _RequestLoadParam.push_back({std::move(sceneName), std::move(loadedScene), std::move(userData)});
}

void SceneManagerWrapper::UnloadAcync(std::string sceneName, OnUnloadedScene unloadedScene, std::any userData) {
    _RequestUnloadParam.push_back({std::move(sceneName), std::move(unloadedScene), std::move(userData)});
}

const std::string& SceneManagerWrapper::GetCurrentSceneName() const {
    return engine::GetActiveSceneName();
}

void SceneManagerWrapper::Update() {
    const auto startAll = [](std::vector<Request>& requests, const char* logPrefix, auto start) {
        for (const Request& request : std::exchange(requests, {})) {
            engine::Log(logPrefix + request.sceneName);
            engine::RunEachFrame([operation = start(request.sceneName), request] {
                if (!operation.IsDone()) return false;
                if (request.callback) request.callback(request.userData);
                return true;
            });
        }
    };
    startAll(_RequestUnloadParam, "UnloadScene:", engine::UnloadSceneAsync);
    startAll(_RequestLoadParam, "LoadScene:", engine::LoadSceneAsync);
}

}  // namespace QX_Framework

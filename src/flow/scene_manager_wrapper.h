#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace QX_Framework {

/// Queues scene loads and unloads, starts them in its next step, unloads first, and calls back when each is done.
class SceneManagerWrapper : public engine::Component {
public:
    using OnLoadedScene = std::function<void(const std::any& userData)>;
    using OnUnloadedScene = OnLoadedScene;

    void LoadAcync(std::string sceneName, OnLoadedScene loadedScene = {}, std::any userData = {});
    void UnloadAcync(std::string sceneName, OnUnloadedScene unloadedScene = {}, std::any userData = {});
    const std::string& GetCurrentSceneName() const;

protected:
    void Update() override;

private:
    struct Request {
        std::string sceneName;
        OnLoadedScene callback;
        std::any userData;
    };

    std::vector<Request> _RequestLoadParam;
    std::vector<Request> _RequestUnloadParam;
};

}  // namespace QX_Framework

#include "scenes/packaged.h"

#include <utility>

#include "engine/scene/resources.h"
#include "flow/application_entry_creator.h"
#include "scenes/pad/virtual_pad.h"
#include "scenes/play/play_scene.h"

namespace QX_Application::scenes {

void RegisterScenes() {
    RegisterFlowScene("SceneEmuraterKorv", FlowID::Emurater, BuildPlayScene);
}

void RegisterResources() {
    engine::RegisterResource<VirtualPadList>(VirtualPadList::ResourceName, VirtualPadListTemplate);
}

void RegisterFlowScene(std::string name, FlowID flowID, engine::SceneBuilder build) {
    engine::RegisterScene(std::move(name), [flowID, build = std::move(build)](engine::Node& root) {
        ApplicationEntryCreater::Instance().Initialize(flowID);
        build(root);
    });
}

}  // namespace QX_Application::scenes

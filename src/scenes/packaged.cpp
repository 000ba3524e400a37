/*
 * Registers the game's scenes and named resources with the engine. Scene builders go through
 * RegisterFlowScene, which wraps them so that the application entry is initialised with the flow's
 * id before the scene is built.
 */
#include "scenes/packaged.h"

#include <utility>

#include "engine/scene/resources.h"
#include "flow/application_entry_creator.h"
#include "scenes/frontend/opening_scenes.h"
#include "scenes/frontend/title_scene.h"
#include "scenes/manual/manual_pages.h"
#include "scenes/manual/manual_preview.h"
#include "scenes/pad/virtual_pad.h"
#include "scenes/play/play_scene.h"

namespace QX_Application::scenes {

void RegisterScenes() {
    RegisterFlowScene("SceneLogo", FlowID::Logo, BuildLogoScene);
    RegisterFlowScene("SceneFirstRegistration", FlowID::FirstRegistration, BuildRegistrationScene);
    RegisterFlowScene("SceneTitleKorv", FlowID::Title, BuildTitleScene);
    RegisterFlowScene("SceneTitleKorvVertical", FlowID::Title, BuildVerticalTitleScene);
    RegisterFlowScene("SceneEmuraterKorv", FlowID::Emurater, BuildPlayScene);
    // ManualPreviewScene is called here and its result is the builder, while the lines above pass
    // the builder function itself.
    RegisterFlowScene("SceneManualPreview", FlowID::Non, ManualPreviewScene(Shape::Landscape));
    RegisterFlowScene("SceneManualPreviewVertical", FlowID::Non, ManualPreviewScene(Shape::Portrait));
}

void RegisterResources() {
    RegisterManualPages();
    engine::RegisterResource<VirtualPadList>(VirtualPadList::ResourceName, VirtualPadListTemplate);
}

void RegisterFlowScene(std::string name, FlowID flowID, engine::SceneBuilder build) {
    // The closure owns the builder and the id, since it can run after this function has returned.
    engine::RegisterScene(std::move(name), [flowID, build = std::move(build)](engine::Node& root) {
        ApplicationEntryCreater::Instance().Initialize(flowID);
        build(root);
    });
}

}  // namespace QX_Application::scenes

#include "flow/scene_entry.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "flow/application_entry_creator.h"

namespace QX_Framework {
namespace {

void SetCameraOfCanvases(const engine::Node& node, engine::Camera& camera) {
    if (auto* canvas = node.Get<engine::Canvas>()) canvas->SetCamera(camera);
    for (const auto& child : node.GetChildren()) SetCameraOfCanvases(*child, camera);
}

}  // namespace

void SceneEntry::Awake() {
    ApplicationEntryCreater::Instance().Initialize(_FlowID);
}

void SceneEntry::Start() {
    EntryObject& entry = *ApplicationEntryCreater::Instance().GetApplicationEntry();
    SetCameraOfCanvases(engine::GetSceneRoot(), entry.CanvasCamera());
    entry.SetScene(GetNode());
}

}  // namespace QX_Framework

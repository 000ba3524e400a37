#include "app/application_entry_base.h"

#include "engine/host/host.h"
#include "input/touch/tap_effect_manager.h"
#include "localisation/localize_manager_base.h"

namespace QX_Framework {

void ApplicationEntryBase::Awake() {
    for (int i = 0; i < AudioPlayerNum; ++i) GetNode().Add<engine::AudioPlayer>();
}

void ApplicationEntryBase::Start() {
    engine::GetHost().SetFramePacing(FrameRate, /*verticalSync=*/false);
}

void ApplicationEntryBase::Initialize(FlowID startFlowID) {
    InitFrameworkBefore();
    const InitParam param = GetInitParam();

    LocalizeManagerBase::SetInstance(
        param._ApplicationAssembly->CreateRequired<LocalizeManagerBase>(param._LocalizeManagerClassName));
    LocalizeManagerBase::Initialize();
    _Parts.countryFlagsTemplate(GetNode()).Initialize();
    param._TapEffectTemplate(GetNode()).SetCamera(CanvasCamera());

    _FrameworkRoot.Init(
        {param, _Parts.sceneManagerWrapperTemplate(GetNode()), startFlowID, GetNode(), [this] { OnInitEnd(); }});
}

}  // namespace QX_Framework

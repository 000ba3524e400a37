#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/application_param.h"
#include "flow/flow_manager.h"
#include "framework/save/player_information_base.h"
#include "framework/save/save_data_manager.h"

namespace QX_Framework {

/// Creates the services, takes them through the start-up, and steps them every frame in one fixed order.
class FrameworkRoot {
public:
    enum class Phase { PreInitialize, PreInitializeWait, InitializeWait, Update };
    using InitEndCallback = std::function<void()>;

    struct InitParam : ApplicationParam {
        engine::Handle<SceneManagerWrapper> _SceneManagerWrapper;
        FlowID _StartFlowID = FlowID::Non;
        /// Carries the audio players.
        engine::Handle<engine::Node> _RootObject;
        /// Runs when the settings are loaded and the first sign-in has been answered, before any flow exists.
        InitEndCallback _InitEndCallback;
    };

    void Init(InitParam param);
    void Calc();
    void GUIUpdate();
    void Term();

    /// The scene's flow starts in the next step, or once the start-up is over.
    void SetScene(engine::Node& sceneEntry) { _SceneStartRequest = sceneEntry; }
    void SetApplicationFocus(bool focus);

    Phase GetPhase() const { return _Phase; }
    const FlowManager& GetFlowManager() const { return _FlowManager; }
    /// Null until the settings are loaded.
    PlayerInfomationBase* GetPlayerInfomation() const { return _PlayerInfomation.get(); }

private:
    void StepPhase();
    void PreInitialize();
    void AwaitUser();
    void AwaitSignIn();
    void HandOverScene();
    void StepServices();

    void InitializeWaitingIcons() const;
    void InitializePlatforms();
    void InitializeNetWork(bool call);
    void InitializeSave();

    InitParam _InitParam;
    Phase _Phase = Phase::PreInitialize;
    std::unique_ptr<NetworkManager> _NetworkManager;
    std::unique_ptr<SaveDataManager> _SaveDataManager;
    std::unique_ptr<PlayerInfomationBase> _PlayerInfomation;
    FlowManager _FlowManager;
    engine::Handle<engine::Node> _SceneStartRequest;
    /// A change of focus that came before there was a screen to tell.
    std::optional<bool> _FocusReserveValue;
};

}  // namespace QX_Framework

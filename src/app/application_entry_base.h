#pragma once

#include <utility>

#include "app/framework_root.h"
#include "flow/application_entry_creator.h"
#include "gui/widgets/country_manager.h"

namespace QX_Framework {

class TapEffectManager;

/// The object that outlives all scenes. It owns the framework and passes the engine's calls on to it.
class ApplicationEntryBase : public EntryObject {
public:
    static constexpr int AudioPlayerNum = 32;
    static constexpr int FrameRate = 60;

    struct Parts {
        engine::Camera& canvasCamera;
        engine::Template<SceneManagerWrapper> sceneManagerWrapperTemplate;
        engine::Template<CountryManager> countryFlagsTemplate;
    };

    struct InitParam : ApplicationParam {
        engine::Template<TapEffectManager> _TapEffectTemplate;
        std::string_view _LocalizeManagerClassName;
    };

    explicit ApplicationEntryBase(Parts parts) : _Parts(std::move(parts)) {}

    void Initialize(FlowID startFlowID) override;
    void SetScene(engine::Node& sceneEntry) override { _FrameworkRoot.SetScene(sceneEntry); }
    engine::Camera& CanvasCamera() const override { return _Parts.canvasCamera; }

    const FrameworkRoot& GetFrameworkRoot() const { return _FrameworkRoot; }

protected:
    virtual InitParam GetInitParam() = 0;
    virtual void InitFrameworkBefore() = 0;
    /// When the start-up is over and the settings are loaded, before the first flow.
    virtual void InitFrameworkAfter(FrameworkRoot& frameworkRoot) = 0;

    void Awake() override;
    void Start() override;
    void Update() override { _FrameworkRoot.Calc(); }
    void OnGui() override { _FrameworkRoot.GUIUpdate(); }
    void OnApplicationPause(bool paused) override { _FrameworkRoot.SetApplicationFocus(!paused); }
    void OnDestroy() override { _FrameworkRoot.Term(); }

private:
    void OnInitEnd() { InitFrameworkAfter(_FrameworkRoot); }

    Parts _Parts;
    FrameworkRoot _FrameworkRoot;
};

}  // namespace QX_Framework

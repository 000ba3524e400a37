#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "flow/flow_base.h"
#include "flow/scene_manager_wrapper.h"
#include "framework/app_variation.h"
#include "framework/class_registry.h"
#include "framework/screen_wrapper.h"

namespace QX_Framework {

/// Runs one flow at a time: creates it when its scene has reported in, fades in, waits for it to name its successor,
/// fades out, disposes of it and loads the successor's scene. Music carries over between flows that name the same clip.
class FlowManager {
public:
    enum class Stat { Start, SceneWait, FadeStartWait, FadeInWait, Active, FadeOutWait, SceneLoad, End };

    /// All of these outlive the manager's use.
    void Init(const ClassRegistry& registry, SceneManagerWrapper& sceneManagerWrapper, SoundManager& soundManager,
              std::span<const FlowParam> flowParams, Fade& fade);
    void SetPlayerInfomation(PlayerInfomationBase& information) { _PlayerInfomation = &information; }
    /// Names the first flow.
    void SetRequestMenu(FlowID flowID) { mRequestFlowID = flowID; }
    /// The requested flow's scene has started; `sceneEntry` carries its `SceneEntry`.
    void StartScene(engine::Node& sceneEntry);
    void StartFlow() { mStat = Stat::SceneWait; }

    /// Steps the state, then the dialogs, then the flow.
    void Calc();
    void GUIUpdate();
    void Term() { DisposeObj(); }

    Stat GetStat() const { return mStat; }
    /// `Non` between two flows.
    FlowID GetFlowID() const { return mFlowID; }
    FlowID GetOldFlowID() const { return mOldFlowID; }
    /// Of the requested flow.
    std::string GetSceneName(DisplayDirection direction, AppVariation::CopyrightType copyright) const;

private:
    void StepState();
    void AwaitScene();
    void AwaitReadyFlow();
    void AwaitFadeIn();
    void AwaitFlowEnd();
    void AwaitFadeOut();
    void LoadScene();

    void CreateObj();
    void DisposeObj();
    const FlowParam& GetParam(FlowID flowID) const;
    std::uint32_t& BtnHistory(FlowID flowID) { return mBtnHistory.at(static_cast<std::size_t>(flowID)); }

    Stat mStat = Stat::Start;
    FlowID mRequestFlowID = FlowID::Non;
    FlowID mFlowID = FlowID::Non;
    FlowID mOldFlowID = FlowID::Non;
    std::array<std::uint32_t, static_cast<std::size_t>(FlowID::Num)> mBtnHistory{};
    std::unique_ptr<FlowBase> mpObj;

    const ClassRegistry* _ApplicationAssembly = nullptr;
    engine::Handle<SceneManagerWrapper> _SceneManager;
    SoundManager* _SoundManager = nullptr;
    std::span<const FlowParam> _FlowParams;
    engine::Handle<Fade> _Fade;
    PlayerInfomationBase* _PlayerInfomation = nullptr;

    bool _SceneWait = true;
    engine::Handle<engine::Node> _SceneEntryObject;
    int _BGMSoundID = SoundManager::NoPlayID;
};

}  // namespace QX_Framework

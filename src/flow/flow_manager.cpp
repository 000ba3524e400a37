#include "flow/flow_manager.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "gui/dialog/dialog_manager.h"

namespace QX_Framework {
namespace {

constexpr int NoMusic = -1;

}  // namespace

void FlowManager::Init(const ClassRegistry& registry, SceneManagerWrapper& sceneManagerWrapper,
                       SoundManager& soundManager, std::span<const FlowParam> flowParams, Fade& fade) {
    _ApplicationAssembly = &registry;
    _SceneManager = sceneManagerWrapper;
    _SoundManager = &soundManager;
    _FlowParams = flowParams;
    _Fade = fade;
    StartFlow();
}

void FlowManager::StartScene(engine::Node& sceneEntry) {
    _SceneEntryObject = sceneEntry;
    _SceneWait = false;
}

void FlowManager::Calc() {
    StepState();
    DialogManager::Instance().Calc();
    DialogManager::SystemDialogInstance().Calc();
    if (mpObj) mpObj->Calc();
}

void FlowManager::GUIUpdate() {
    if (mpObj) mpObj->GUIUpdate();
}

void FlowManager::StepState() {
    switch (mStat) {
    case Stat::SceneWait:
        return AwaitScene();
    case Stat::FadeStartWait:
        return AwaitReadyFlow();
    case Stat::FadeInWait:
        return AwaitFadeIn();
    case Stat::Active:
        return AwaitFlowEnd();
    case Stat::FadeOutWait:
        return AwaitFadeOut();
    case Stat::SceneLoad:
        return LoadScene();
    case Stat::Start:
    case Stat::End:
        return;
    }
}

void FlowManager::AwaitScene() {
    if (_SceneWait) return;
    CreateObj();
    mStat = Stat::FadeStartWait;
}

void FlowManager::AwaitReadyFlow() {
    if (!mpObj->IsEnableFadeIn()) return;
    if (!_Fade->GetEndFadeIn()) _Fade->StartFadeIn(/*whiteFade=*/false);
    mStat = Stat::FadeInWait;
}

void FlowManager::AwaitFadeIn() {
    if (!_Fade->GetEndFadeIn()) return;
    mpObj->SetEnableControll(true);
    mStat = Stat::Active;
}

void FlowManager::AwaitFlowEnd() {
    if (!mpObj->IsEnd()) return;
    if (!_Fade->GetEndFadeOut()) _Fade->StartFadeOut(/*whiteFade=*/false);
    mStat = Stat::FadeOutWait;
}

void FlowManager::AwaitFadeOut() {
    if (!_Fade->GetEndFadeOut()) return;
    DisposeObj();
    mStat = Stat::SceneLoad;
}

void FlowManager::LoadScene() {
    _SceneWait = true;
    engine::LoadSceneAsync(GetSceneName(CurrentDirection(), AppVariation::Instance().Copyright()));
    mStat = Stat::SceneWait;
}

void FlowManager::CreateObj() {
    const FlowParam& row = GetParam(mRequestFlowID);
    mpObj = _ApplicationAssembly->CreateRequired<FlowBase>(row._FlowName);
    mFlowID = mRequestFlowID;
    mpObj->Init({_SceneEntryObject, mFlowID, BtnHistory(mFlowID), _PlayerInfomation, _SoundManager, _Fade.Get()});

    const bool playsOn =
        _BGMSoundID != SoundManager::NoPlayID && row._BGMAudioClipID == GetParam(mOldFlowID)._BGMAudioClipID;
    if (row._BGMAudioClipID != NoMusic && !playsOn) _BGMSoundID = _SoundManager->Play(row._BGMAudioClipID, true);
}

void FlowManager::DisposeObj() {
    if (!mpObj) return;
    mRequestFlowID = mpObj->GetNextFlow();
    BtnHistory(mFlowID) = mpObj->GetBtnHistory();
    mpObj->Term();
    mpObj.reset();
    mOldFlowID = std::exchange(mFlowID, FlowID::Non);

    if (_BGMSoundID != SoundManager::NoPlayID &&
        GetParam(mOldFlowID)._BGMAudioClipID != GetParam(mRequestFlowID)._BGMAudioClipID) {
        _SoundManager->Stop(std::exchange(_BGMSoundID, SoundManager::NoPlayID));
    }
}

std::string FlowManager::GetSceneName(DisplayDirection direction, AppVariation::CopyrightType copyright) const {
    const FlowParam& row = GetParam(mRequestFlowID);
    std::string name(row._SceneName);
    if (row._AppVariationEnable) name += AppVariation::GetCopyrightCode(copyright);
    if (row._VirticalEnable && !IsLandscape(direction)) name += "Vertical";
    return name;
}

const FlowParam& FlowManager::GetParam(FlowID flowID) const {
    return _FlowParams[static_cast<std::size_t>(flowID)];
}

}  // namespace QX_Framework

#include "app/framework_root.h"

#include <utility>

#include "engine/host/host.h"
#include "framework/log/on_screen_log.h"
#include "framework/platform_plugin_manager.h"
#include "framework/save/android_save_data_manager.h"
#include "framework/save/save_data_information_utility.h"
#include "framework/screen_wrapper.h"
#include "framework/user_manager.h"
#include "input/input_wrapper.h"

namespace QX_Framework {

void FrameworkRoot::Init(InitParam param) {
    _InitParam = std::move(param);
    AppVariation::Instantate(_InitParam._Copyright);
    ScreenWrapper::Instantate();
    InputWrapper::Instance().Initialize();
    InputWrapper::Instance().SetActiveVirtualPad(false);
}

void FrameworkRoot::Calc() {
    if (_FocusReserveValue) SetApplicationFocus(*_FocusReserveValue);
    StepPhase();
    StepServices();
}

void FrameworkRoot::StepPhase() {
    switch (_Phase) {
    case Phase::PreInitialize:
        return PreInitialize();
    case Phase::PreInitializeWait:
        return AwaitUser();
    case Phase::InitializeWait:
        return AwaitSignIn();
    case Phase::Update:
        return HandOverScene();
    }
}

void FrameworkRoot::PreInitialize() {
    SetApplicationFocus(true);
    InitializePlatforms();
    UserManager::Instance().Init();
    SoundManager::Instance().Init(*_InitParam._RootObject, _InitParam._AudioClips, _InitParam._AudioTypes);
    _Phase = Phase::PreInitializeWait;
}

void FrameworkRoot::AwaitUser() {
    if (!UserManager::Instance().IsEnableUser(UserManager::UserId::User1)) return;
    InitializeSave();
    _Phase = Phase::InitializeWait;
}

void FrameworkRoot::AwaitSignIn() {
    _InitParam._InitEndCallback();
    _Phase = Phase::Update;
}

void FrameworkRoot::HandOverScene() {
    _SceneStartRequest = nullptr;
}

void FrameworkRoot::StepServices() {
    ScreenWrapper::Instance().Calc();
    UserManager::Instance().Calc();
    InputWrapper::Instance().Calculate();
    SoundManager::Instance().Calc();
}

void FrameworkRoot::GUIUpdate() {}

void FrameworkRoot::Term() {
    SoundManager::Instance().Term();
    InputWrapper::Instance().Terminate();
    ScreenWrapper::Instance().Terminate();
    AppVariation::Instance().Terminate();
}

void FrameworkRoot::SetApplicationFocus(bool focus) {
    if (!ScreenWrapper::IsInstantated()) {
        _FocusReserveValue = focus;
        return;
    }
    _FocusReserveValue.reset();
    ScreenWrapper::Instance().SetFocus(focus);
}

void FrameworkRoot::InitializePlatforms() {
    PlatformPluginManager::Instance().Initialize();
}

void FrameworkRoot::InitializeSave() {
    const ClassRegistry& classes = *_InitParam._ApplicationAssembly;
    _PlayerInfomation = classes.CreateRequired<PlayerInfomationBase>(_InitParam._PlayerInfoClassName);
    _SaveDataManager = std::make_unique<AndroidhSaveDataManager>(engine::GetHost().GetStore());
    _SaveDataManager->Initialize();

    const bool firstRun = !_SaveDataManager->IsHaveConfigSaveData();
    if (firstRun) {
        const auto defaults = classes.CreateRequired<SaveDataInfomation>(_InitParam._SaveDataClassName);
        defaults->Mapping();
        defaults->Reset();
        _SaveDataManager->CreateConfigSaveData(*defaults);
    }
    const Bytes stored = _SaveDataManager->ConfigLoad().value_or(Bytes());
    if (firstRun) OnScreenLog::AddLog("セーブデータを作成しました");
    _PlayerInfomation->Init(SaveDataInfomationUtility::ConvertToStringFromByte(stored));
}

}  // namespace QX_Framework

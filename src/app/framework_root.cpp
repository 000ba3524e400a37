#include "app/framework_root.h"

#include <utility>

#include "engine/host/host.h"
#include "framework/log/on_screen_log.h"
#include "framework/platform_plugin_manager.h"
#include "framework/save/android_save_data_manager.h"
#include "framework/save/save_data_information_utility.h"
#include "framework/screen_wrapper.h"
#include "framework/user_manager.h"
#include "gui/dialog/dialog_manager.h"
#include "gui/dialog/system_dialog_manager.h"
#include "input/input_wrapper.h"
#include "localisation/localize_manager_base.h"
#include "online/services/android_network_manager.h"

namespace QX_Framework {
namespace {

constexpr float FadeSpeed = 3;

}  // namespace

void FrameworkRoot::Init(InitParam param) {
    _InitParam = std::move(param);
    AppVariation::Instantate(_InitParam._Copyright);
    ScreenWrapper::Instantate();
    InputWrapper::Instance().Initialize();
    InputWrapper::Instance().SetActiveVirtualPad(false);
    SystemDialogManager::Initialize();
    InitializeWaitingIcons();
}

void FrameworkRoot::InitializeWaitingIcons() const {
    const InitParam& param = _InitParam;
    GuiWaitingManager::Instance().Init(param._WaitingIconTemplate, *param._WaitingIconParent);
    GuiWaitingManager::FadeOverlayInstance().Init(param._WaitingIconTemplate, *param._WaitingIconFadeOverlayParent);

    using enum GuiWaitingManager::TextId;
    const auto add = [](GuiWaitingManager::TextId kind, std::span<const int> labels) {
        for (const int label : labels) GuiWaitingManager::Instance().AddTextLabel(kind, GetText(label));
    };
    add(Invitation, param._WaitingIconInvitationMessageLabels);
    add(Join, param._WaitingIconJoinMessageLabels);
    add(Match, param._WaitingIconMatchingMessageLabels);
    add(SetupGame, param._WaitingIconSetupGameMessageLabels);
    add(ReMatchingWait, param._WaitingIconReMatchingWaitMessageLabels);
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
    _InitParam._Fade->SetSpeed(FadeSpeed);
    SetApplicationFocus(true);
    InitializePlatforms();
    UserManager::Instance().Init();
    SoundManager::Instance().Init(*_InitParam._RootObject, _InitParam._AudioClips, _InitParam._AudioTypes);
    _Phase = Phase::PreInitializeWait;
}

void FrameworkRoot::AwaitUser() {
    if (!UserManager::Instance().IsEnableUser(UserManager::UserId::User1)) return;
    InitializeNetWork(true);
    InitializeSave();
    _FlowManager.Init(*_InitParam._ApplicationAssembly, *_InitParam._SceneManagerWrapper, SoundManager::Instance(),
                      _InitParam._FlowParams, *_InitParam._Fade);
    _FlowManager.SetPlayerInfomation(*_PlayerInfomation);
    _FlowManager.SetRequestMenu(_InitParam._StartFlowID);
    _Phase = Phase::InitializeWait;
}

void FrameworkRoot::AwaitSignIn() {
    if (!_NetworkManager->IsInitializeEnd()) return;
    _InitParam._InitEndCallback();
    _Phase = Phase::Update;
}

void FrameworkRoot::HandOverScene() {
    if (const auto sceneEntry = std::exchange(_SceneStartRequest, nullptr)) _FlowManager.StartScene(*sceneEntry);
}

void FrameworkRoot::StepServices() {
    ScreenWrapper::Instance().Calc();
    UserManager::Instance().Calc();
    const bool locked = !DialogManager::SystemDialogInstance().GetDialogEnd();
    InputWrapper::Instance().SetGetInputLock(locked ? InputWrapper::InputGetAuthoritySystemDialog : 0);
    InputWrapper::Instance().Calculate();
    SystemDialogManager::Process();
    GuiWaitingManager::Instance().Calc();
    GuiWaitingManager::FadeOverlayInstance().Calc();
    _FlowManager.Calc();
    SoundManager::Instance().Calc();
    if (_NetworkManager) _NetworkManager->Process();
}

void FrameworkRoot::GUIUpdate() {
    _FlowManager.GUIUpdate();
}

void FrameworkRoot::Term() {
    _FlowManager.Term();
    GuiWaitingManager::FadeOverlayInstance().Term();
    GuiWaitingManager::Instance().Term();
    SystemDialogManager::Terminate();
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

void FrameworkRoot::InitializeNetWork(bool call) {
    if (!call) return;
    const InitParam& param = _InitParam;
    _NetworkManager = std::make_unique<AndroidNetworkManager>();
    const auto information =
        param._ApplicationAssembly->CreateRequired<NetworkInfomationBase>(param._NetworkInfomationClassName);
    _NetworkManager->SetDialogParent(param._DialogParent);
    _NetworkManager->SetDialogTemplate(param._DialogTemplate, param._VirticalDialogTemplate);
    for (int kind = 0; const int label : param._NetworkErrorMessageLabels) {
        _NetworkManager->SetNetworkErrorMessageLabel(static_cast<NetworkErrorUtility::NetworkError>(kind++), label);
    }
    _NetworkManager->SetNetworkErrorButtonLabel(param._NetworkErrorButtonYesLabel, param._NetworkErrorButtonNoLabel,
                                                param._NetworkErrorButtonCloseLabel);
    _NetworkManager->Initialize(*information);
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

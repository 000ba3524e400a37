// The buttons beside the column. While the player is away through one of them, system dialogs are held for later.

#include "engine/host/host.h"
#include "frontend/title/flow_title.h"
#include "gui/dialog/dialog_manager.h"
#include "input/input_wrapper.h"
#include "localisation/localize_manager_base.h"
#include "pausemenu/settings_apply.h"

namespace QX_Application {
namespace {

/// Lets the button's sound end before the browser takes the focus.
constexpr float FixSEWait = 0.7F;

}  // namespace

// The login, Bluetooth and news buttons are kept in members because their label, sprite or icon
// changes later. The policy and terms buttons need nothing but their click action.
void FlowTitle::CreateSideButtons() {
    const SceneTitle::Buttons& buttons = Scene().buttons;
    _LoginButton = buttons.login.Create();
    _LoginButton->SetPointerClickAction(Callback(&FlowTitle::OnPressedLoginButton));
    _BluetoothButton = buttons.bluetooth.Create();
    _BluetoothButton->SetSprite(InputWrapper::Instance().GetEnableBluetoothPad());
    _BluetoothButton->SetPointerClickAction(Callback(&FlowTitle::OnPressedBluetoothButton));
    buttons.policy.Create().CallOnClick(Callback(&FlowTitle::OnPressedPolicyButton));
    buttons.terms.Create().CallOnClick(Callback(&FlowTitle::OnPressedTermsButton));
    _WebViewButton = buttons.webView.Create();
    _WebViewButton->SetPointerClickAction(Callback(&FlowTitle::OnPressedWebViewButton));
}

bool FlowTitle::LeaveFor(Phase phase) {
    // The gate for buttons that lead away from the title. The first press changes the phase, so
    // another in the same frame gets false and must not go on.
    if (_Phase != Phase::Title) return false;
    PlaySE(SoundResources::SE_Fix);
    // From here on system dialogs are stored instead of shown. Every way back must therefore pass
    // through the replay, where `BeginReplay` turns this off again.
    DialogManager::SystemDialogInstance().SetEnabledSaveRequest(true);
    _Phase = phase;
    return true;
}

void FlowTitle::OnPressedPolicyButton() {
    if (LeaveFor(Phase::PolicySEWait)) _SETimer = FixSEWait;
}

void FlowTitle::OnPressedTermsButton() {
    if (LeaveFor(Phase::TermsSEWait)) _SETimer = FixSEWait;
}

void FlowTitle::AwaitPage(const WebAddresses::Localized& address) {
    // Counts the wait down frame by frame. With frames of 0.25 s the 0.7 s become 0.45, 0.2 and
    // -0.05, so the page opens at the third call. The phase changes in that same call, so it opens
    // once.
    _SETimer -= engine::DeltaTime();
    if (_SETimer > 0) return;
    engine::GetHost().OpenAddress(address.For(IsJapanese()));
    _Phase = Phase::StackErrorDialoCheck;
}

void FlowTitle::OnPressedBluetoothButton() {
    LeaveFor(Phase::ControllerSettingOpen);
}

// Builds the controller settings anew for each visit, from the saved configuration.
void FlowTitle::OpenControllerSetting() {
    const SceneTitle::Windows& windows = Windows();
    _FlowControllerConfiguration = std::make_unique<FlowControllerConfiguration>();
    // Registered before `Init`, so it is already in place if setting up the menu selects an item.
    // The lambda holds a plain `this`, so the configuration must not outlive the `FlowTitle` that
    // owns it.
    _FlowControllerConfiguration->SetOnChangedSelectItemId(
        [this](int itemId) { OnChangedSelectItemIdControllerSettings(itemId); });
    _FlowControllerConfiguration->Init(SaveData()._ControllerConfig, windows.menuFrameTemplate, windows.rootMenuFrame,
                                       windows.dialogRoot, windows.menuItemSingleTemplate,
                                       windows.menuItemMultiTemplate, windows.controllerSettingsFrameTemplate);
    _Phase = Phase::ControllerSettingStay;
}

void FlowTitle::OnChangedSelectItemIdControllerSettings(int itemId) {
    // The item's ID is itself a text label, so it can be looked up without a table.
    Scene().lettering.guideText.SetText(GetText(itemId));
}

void FlowTitle::UpdateControllerSetting() {
    FlowControllerConfiguration& setUp = *_FlowControllerConfiguration;
    setUp.Process();
    // Leaving the menu and finishing an edit both store and apply the configuration. Finishing an
    // edit alone passes false to `GoWhen`, so the menu is left only when it has ended.
    if (!setUp.IsEndMenu() && !setUp.IsEndEdit()) return;
    // The new values are copied into the save data first, because both the commit and the settings
    // read them from there.
    SaveData()._ControllerConfig = setUp.GetControllerConfigSaveData();
    SaveData().Commit();
    SettingsApply::SetControllerConfig(SaveData()._ControllerConfig);
    GoWhen(setUp.IsEndMenu(), Phase::ControllerSettingClose);
}

void FlowTitle::CloseControllerSetting() {
    // `Term` needs the object, so it comes before the release.
    _FlowControllerConfiguration->Term();
    _FlowControllerConfiguration.reset();
    // The guide line still explains the list of controllers.
    _GuideUpdate = true;
    _Phase = Phase::StackErrorDialoCheck;
}

// Compares the real connection with the flag last stored and acts only on a change. The flag and
// the sprite are changed together, so the button shows what the flag says.
void FlowTitle::FollowPadConnection() {
    InputWrapper& input = InputWrapper::Instance();
    const bool connected = input.IsConnectedPad(PadID::Pad1);
    if (connected == input.GetEnableBluetoothPad()) return;
    input.SetEnableBluetoothPad(connected);
    _BluetoothButton->SetSprite(connected);
}

void FlowTitle::BeginReplay() {
    // Holding is switched off before the first dialog is replayed; otherwise the reopened dialog
    // would be stored again instead of shown.
    _StackErrorDialogIdx = 0;
    DialogManager::SystemDialogInstance().SetEnabledSaveRequest(false);
    _Phase = Phase::StackErrorDialoWait;
}

void FlowTitle::ReplayHeldDialog() {
    DialogManager& system = DialogManager::SystemDialogInstance();
    // One dialog at a time: the next is opened after the current one has ended.
    if (!system.GetDialogEnd()) return;
    // The index moves on with every look. With two held dialogs, 0 and 1 are opened, and index 2
    // finds nothing, which clears the list and returns to the title.
    if (const auto held = system.GetRequestItem(_StackErrorDialogIdx++)) return system.OpenFromItem(*held);
    system.ClearRequest();
    _Phase = Phase::Title;
}

}  // namespace QX_Application

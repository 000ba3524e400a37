/*
 * Steps through the logos in a cycle: a logo stays, the screen fades out, the next one is put in
 * place and fades in, and its stay begins. `_Phase` starts as `LogoStay`, so the first logo goes
 * straight into its stay. While an ordinary dialog is open the cycle stands still.
 */
#include "frontend/logo/flow_logo.h"

#include "engine/scene/scenes.h"
#include "gui/dialog/dialog_manager.h"
#include "input/menu_pad.h"
#include "pausemenu/settings_apply.h"

namespace QX_Application {

void FlowLogo::InitSub() {
    ShowLogo();
    FitBackground();
    SettingsApply::SetControllerConfig(SaveData()._ControllerConfig);
}

void FlowLogo::UpdateStaySub() {
    // Repeated on each update, so the background follows a change of the screen's size.
    FitBackground();
    // With the on-screen pad hidden, nothing else could skip a logo.
    InputWrapper& input = InputWrapper::Instance();
    input.SetEnableBluetoothPad(input.IsConnectedPad(PadID::Pad1));
    if (!DialogManager::Instance().GetDialogEnd()) return;
    switch (_Phase) {
    case Phase::LogoOpen:
        return AwaitFadeIn();
    case Phase::LogoStay:
        return Stay();
    case Phase::LogoClose:
        return AwaitFadeOut();
    }
}

void FlowLogo::ShowLogo() {
    const SceneLogo::Logo& logo = Scene().logos.at(_LogoIdx);
    Scene().logoImage.SetSprite(logo.sprite);
    Scene().logoImage.GetNode().SetActive(true);
    Scene().bgImage.SetColor(logo.bgColor);
}

void FlowLogo::FitBackground() {
    const ScreenWrapper& screen = ScreenWrapper::Instance();
    Scene().bgImage.GetNode().SetSize({screen.FullScreenWidth(), screen.FullScreenHeight()});
}

void FlowLogo::AwaitFadeIn() {
    if (!GetFade().GetEndFadeIn()) return;
    // The countdown restarts only now, so the fade-in takes nothing from the logo's three seconds.
    _Time = STAY_TIME;
    _Phase = Phase::LogoStay;
}

void FlowLogo::Stay() {
    using menu_pad::Pressed;
    // While a system dialog is up, neither time nor buttons count, so a press meant for the dialog
    // skips no logo.
    if (DialogManager::SystemDialogInstance().GetDialogEnd()) {
        _Time -= engine::DeltaTime();
        if (Pressed(PadButton::Cancel) || Pressed(PadButton::Submit) || Pressed(PadButton::Start)) _Time = 0;
    }
    if (_Time > 0) return;

    if (!_TextInitialize) _TextInitialize = Scene().textInitializeTemplate(engine::GetSceneRoot());
    // With two logos the index first goes from 0 to 1 and a fade-out starts; after the second stay
    // it reaches 2 and `End` names the next flow.
    if (++_LogoIdx == Scene().logos.size()) return End();
    GetFade().StartFadeOut(/*whiteFade=*/false);
    _Phase = Phase::LogoClose;
}

void FlowLogo::AwaitFadeOut() {
    if (!GetFade().GetEndFadeOut()) return;
    // The picture changes only after the fade-out has ended, so the swap is not seen.
    ShowLogo();
    GetFade().StartFadeIn(/*whiteFade=*/false);
    _Phase = Phase::LogoOpen;
}

void FlowLogo::End() {
    const UserConfigSaveData& user = SaveData()._UserConfig;
    if (user._QuickStart) Status()._GameMode = user._QuickStartGameMode;
    SetNextFlow(user._QuickStart ? FlowID::Emurater : FlowID::Title);
}

}  // namespace QX_Application

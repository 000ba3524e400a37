/*
 * Turns the two pads into one input word for the board. CheckInput runs ReadPad for each pad the
 * mode uses, ReadPad maps directions and configured buttons to that player's bits, and IsPress
 * decides whether a button counts as held, pulsing or auto-rapid. The rest shows or hides the
 * on-screen pad, where a hide is undone by ShowVirtualPad followed by RefreshVirtualPad.
 */
#include "input/input_wrapper.h"
#include "input/touch/tap_effect_manager.h"
#include "pausemenu/settings_apply.h"
#include "play/flow_emulator.h"

namespace QX_Application {
namespace {

/// In player 1's bits.
std::uint32_t ReadDirections(PadID pad) {
    const InputWrapper& input = InputWrapper::Instance();
    const engine::Vec2 stick = input.GetAxis(pad, PadButton::StickL);
    // A digital press or a deflection above StickClamp sets the bit: a stick at y = 0.5 gives up,
    // one at exactly 0.45 gives nothing.
    const auto bit = [&](PadButton button, float deflection, std::uint32_t direction) {
        return input.GetPress(pad, button) || deflection > FlowEmurater::StickClamp ? direction : 0;
    };
    return bit(PadButton::Up, stick.y, MORVANE_P1_UP) | bit(PadButton::Down, -stick.y, MORVANE_P1_DOWN) |
           bit(PadButton::Left, -stick.x, MORVANE_P1_LEFT) | bit(PadButton::Right, stick.x, MORVANE_P1_RIGHT);
}

}  // namespace

void FlowEmurater::InitPads() {
    ShowVirtualPad();
    RefreshVirtualPad();

    InputWrapper& input = InputWrapper::Instance();
    if (!input.IsConnectedPad(PadID::Pad1) || input.GetEnableBluetoothPad()) return;
    input.SetEnableBluetoothPad(true);
    // The flag has just changed, so this second call takes the on-screen pad away again.
    ShowVirtualPad();
    SettingsApply::SetControllerConfig(SaveData()._ControllerConfig);
}

void FlowEmurater::ShowVirtualPad() {
    InputWrapper& input = InputWrapper::Instance();
    const bool wanted = !input.GetEnableBluetoothPad();
    input.SetActiveVirtualPad(wanted);
    input.SetRaycastVirtualPad(wanted);
}

void FlowEmurater::HideVirtualPad() {
    InputWrapper::Instance().SetActiveVirtualPad(false);
    TapEffectManager::Instance().SetEnable(true);
}

void FlowEmurater::RefreshVirtualPad() const {
    PauseMenu::SetVirtualPadConfig(CurrentDirection(), SaveData()._VirtualPadConfig, SaveData()._ButtonConfig,
                                   PauseMenu::GetPressViews(_AutoRapidManager));
    TapEffectManager::Instance().SetEnable(false);
}

std::uint32_t FlowEmurater::CheckInput(bool player1Play, bool player2Play) {
    // Must run before ReadPad: B stays withheld until Cancel is let go, and the next press then
    // reaches the game.
    if (!InputWrapper::Instance().GetPress(PadID::Pad1, PadButton::Cancel)) _PauseMenuCloseButtonThrough = false;

    const std::uint32_t word = ReadPad(PadID::Pad1, player1Play);
    if (IsScoreMode()) return word & ~MORVANE_P1_COIN;
    // From here on the other half of the word belongs to the opponent, so pad 2 is not read.
    if (IsNetworkMode() && _MatchingPhase == MatchingPhase::End) return ToNetworkInput(word);
    return word | ReadPad(PadID::Pad2, player2Play);
}

std::uint32_t FlowEmurater::ReadPad(PadID pad, bool isPlay) {
    const int player = static_cast<int>(pad);
    const auto& config = SaveData()._ButtonConfig._Player.at(player);
    std::uint32_t word = ReadDirections(pad) << (player * MORVANE_P1TOP2_SHIFTBIT);

    using enum PadButton;
    for (const PadButton button : {X, Y, B, A, L1, R1, L2, R2}) {
        const ButtonConfigSaveData::ButtonInfo info = config[button];
        const std::uint32_t bits = MorvaneButton::IDs.at(player).at(info.ButtonID);
        const bool closedMenu = _PauseMenuCloseButtonThrough && pad == PadID::Pad1 && button == B;
        // IsPress is called even for a withheld B, so its auto-rapid toggle still happens.
        if (IsPress(pad, button, info, bits, info.ButtonID, isPlay) && !closedMenu) word |= bits;
    }
    return word;
}

bool FlowEmurater::IsPress(PadID pad, PadButton button, ButtonConfigSaveData::ButtonInfo buttonInfo,
                           std::uint32_t morvaneButton, int assignButton, bool isPlay) {
    const InputWrapper& input = InputWrapper::Instance();
    if (_AutoRapidManager.IsSupportButton(assignButton) && input.GetDown(pad, button)) {
        ToggleAutoRapid(pad, button, assignButton, buttonInfo.RapidFireSpeed);
    }

    if (_AutoRapidManager.IsPressTrigger(pad, assignButton, button)) return true;
    // An auto-rapid id counts only through the trigger above; holding its button gives no plain
    // press.
    if (IsAutoRapidButton(assignButton)) return false;
    const bool pulses = IsEnableRappid(morvaneButton) && buttonInfo.RapidFireSpeed > 0 && isPlay;
    return pulses ? input.GetRapid(pad, button) : input.GetPress(pad, button);
}

// If A holds the id, pressing A again switches it off, while pressing X moves it to X. The holder
// has to be read before ChangeAutoRapid is told to change it.
void FlowEmurater::ToggleAutoRapid(PadID pad, PadButton button, int id, int rapidSpeed) {
    InputWrapper& input = InputWrapper::Instance();
    const PadButton holder = _AutoRapidManager.GetPadButton(pad, id);
    if (holder != PadButton::None) input.SetButtonDisplayVirtualPad(pad, holder, false);

    _AutoRapidManager.ChangeAutoRapid(pad, id, holder != button, rapidSpeed, button);
    if (_AutoRapidManager.IsEnable(pad, id)) input.SetButtonDisplayVirtualPad(pad, button, true);
}

}  // namespace QX_Application

/*
 * Starts the application in a game mode and works the running game through its pause menu, its
 * on-screen pad or a stored controller. `IsGamePlaying` decides what counts as running, and both
 * starting a game and closing the menu wait for it. `SetUpController` writes the settings that the
 * application reads, so it belongs before `StartGame`; the numbers it stores are the ones that
 * `Push` and `KeyOf` send.
 */
#include "support/players/gamer.h"

#include <stdexcept>
#include <string>

#include "gui/dialog/dialog_manager.h"
#include "gui/frame/gui_menu_frame_item.h"
#include "gui/overlay/fade.h"
#include "support/senses/sight.h"

namespace test {

using namespace QX_Application;

namespace {

constexpr const char* ControllerName = "Arcade Pad";

bool IsMenuOpen() {
    return FindComponent<GUIMenuFrameItem>() != nullptr;
}

}  // namespace

void Gamer::StartGame(Mode mode, int stateSave) {
    _App.StartAt(FlowID::Emurater, [mode, stateSave](PlayerInfomation& information) {
        information.Status()._GameMode = static_cast<int>(mode);
        information.Status()._UseStateSave = stateSave;
    });
    WaitForGame();
}

void Gamer::WaitForGame() {
    if (!_App.WaitUntil([&] { return IsPlaying(); }, 30)) throw std::runtime_error("The game does not run");
}

GameScreen& Gamer::Screen() const {
    auto* screen = FindComponent<GameScreen>();
    if (screen == nullptr) throw std::runtime_error("There is no game screen");
    return *screen;
}

bool IsGamePlaying() {
    if (RunningFlow() != FlowID::Emurater) return false;
    const auto* screen = FindComponent<GameScreen>();
    if (screen == nullptr) throw std::runtime_error("There is no game screen");
    // The screen's own state is not enough: a fade, a dialog or the menu over it also makes the
    // answer false, so whoever waits for the game waits for these to go too.
    return screen->IsGamePlay() && !screen->IsPause() && Fade::Instance().GetEndFadeIn() &&
           DialogManager::Instance().GetDialogEnd() && !IsMenuOpen();
}

void Gamer::OpenMenu() {
    Back();
    if (!_App.WaitUntil(IsMenuOpen)) throw std::runtime_error("The pause menu does not open");
    // `IsMenuOpen` only tells that the menu's frame exists, so its transition still needs time to
    // end.
    Settle();
}

void Gamer::CloseMenu() {
    Back();
    WaitForGame();
}

void Gamer::TapPad(std::string_view control) {
    TapNode("Pad" + std::string(control));
}

void Gamer::HoldPad(int finger, std::string_view control) {
    FingerDown(finger, LocateNode("Pad" + std::string(control)));
}

void Gamer::Push(PadAxis direction) {
    const bool across = direction == PadAxis::Left || direction == PadAxis::Right;
    const bool forward = direction == PadAxis::Right || direction == PadAxis::Up;
    // Right and up are the positive ends, as in the pad stored by `SetUpController`: `Left` sends
    // -1 on axis 3.
    Flick(JoystickOf(1), across ? DpadX : DpadY, forward ? 1 : -1);
}

void Gamer::SetUpController(int player) {
    _App.Host().Plug(JoystickOf(player), ControllerName);
    _App.ChangeSettings([player](SavedataInfomation& settings) {
        ControllerConfigSaveData& record = settings._ControllerConfig;
        // Slots count from 0 but players and joysticks from 1, so player 2 gets slot 1 with
        // joystick 2.
        const auto slotId = static_cast<std::int16_t>(player - 1);
        (player == 1 ? record.Player1SlotId : record.Player2SlotId) = slotId;

        auto& slot = record.Configs.at(slotId);
        slot.JoystickName = ControllerName;
        slot.JoystickIndex = static_cast<std::int16_t>(JoystickOf(player));
        slot.ButtonA = A, slot.ButtonB = B, slot.ButtonC = C, slot.ButtonD = D;
        slot.ButtonL1 = Credit, slot.ButtonR1 = Start, slot.ButtonOption = Option;
        slot.StickRight = {1, true}, slot.StickLeft = {1, false};
        slot.StickUp = {2, true}, slot.StickDown = {2, false};
        slot.DpadRight = {DpadX, true}, slot.DpadLeft = {DpadX, false};
        slot.DpadUp = {DpadY, true}, slot.DpadDown = {DpadY, false};
    });
}

}  // namespace test

/*
 * Asks for the controls of a gamepad one after another, stores what the player presses or moves,
 * and shows the controls on a preview pad. Calc runs the current phase once a frame: BeginCapture
 * clears the map, AwaitControl waits for Capture or a skip, and GoToNext or Skip has Ask put up
 * the next step. After the last step Ask switches to the confirm view, where the preview follows
 * the joystick through the captured map; Confirm mode starts there. The table Controls ties each
 * step to its field in the map and its place on the preview.
 */
#include "pausemenu/controller/gui_controller_editor_menu.h"

#include <algorithm>

#include "framework/sound/sound_manager.h"
#include "input/pad/virtual_button.h"

namespace QX_Application {
namespace {

using EditFlow = GuiControllerEditorMenu::EditFlow;
using Map = VirtualControllerConfig::ControllerConfig;

constexpr float PreviewScale = 0.7F;

/// Where a step stores what it finds, and what stands for it on the preview pad.
struct Control {
    // A null pointer means that the step does not store this kind of input. Only L2 and R2 have
    // both, since a trigger may report either.
    int Map::*button = nullptr;
    Axis Map::*axis = nullptr;
    PadButton shownOn = PadButton::StickL;
    engine::Vec2 direction{0, 0};
};

constexpr Control Toward(Axis Map::*axis, float x, float y) {
    return {.axis = axis, .direction = {x, y}};
}

/// By `EditFlow`.
constexpr std::array<Control, static_cast<std::size_t>(EditFlow::End)> Controls{{
    {&Map::ButtonA, nullptr, PadButton::Y},
    {&Map::ButtonB, nullptr, PadButton::B},
    {&Map::ButtonC, nullptr, PadButton::X},
    {&Map::ButtonD, nullptr, PadButton::A},
    {&Map::ButtonL1, nullptr, PadButton::L1},
    {&Map::ButtonL2, &Map::AxisL2, PadButton::L2},
    {&Map::ButtonR1, nullptr, PadButton::R1},
    {&Map::ButtonR2, &Map::AxisR2, PadButton::R2},
    {&Map::ButtonOption, nullptr, PadButton::Start},
    Toward(&Map::StickUp, 0, 1),
    Toward(&Map::StickDown, 0, -1),
    Toward(&Map::StickLeft, -1, 0),
    Toward(&Map::StickRight, 1, 0),
    Toward(&Map::DpadUp, 0, 1),
    Toward(&Map::DpadDown, 0, -1),
    Toward(&Map::DpadLeft, -1, 0),
    Toward(&Map::DpadRight, 1, 0),
}};

/// What a controller may lack.
constexpr std::array OptionalSteps{EditFlow::L2, EditFlow::R2, EditFlow::AxisStart, EditFlow::Axis2Start};

// End has no entry, and at() throws for it. The result must stay a reference into Controls,
// because Ask compares addresses.
const Control& ControlOf(EditFlow step) {
    return Controls.at(static_cast<std::size_t>(step));
}

// Relies on consecutive values, so that the step after the last one is End.
EditFlow After(EditFlow step) {
    return static_cast<EditFlow>(static_cast<int>(step) + 1);
}

/// Shows each control as far engaged as `engaged` says, from 0 to 1.
void ShowOn(VirtualController& pad, const auto& engaged) {
    engine::Vec2 least{0};
    engine::Vec2 most{0};
    for (const Control& control : Controls) {
        const float amount = engaged(control);
        if (control.button != nullptr) pad.SetButtonDisplay(control.shownOn, amount > 0);
        // The stick and the direction pad do not add up.
        const engine::Vec2 push = control.direction * amount;
        // Stick right and direction pad right at 1 each give least.x 0 and most.x 1, so the sum is
        // 1 and not 2. Left at 0.5 against right at 1 gives 0.5.
        least = {std::min(least.x, push.x), std::min(least.y, push.y)};
        most = {std::max(most.x, push.x), std::max(most.y, push.y)};
    }
    pad.SetStickValue(least + most);
}

}  // namespace

void GuiControllerEditorMenu::Init(Mode mode, VirtualControllerConfig config, Prompts dialogTextLabels,
                                   std::string dialogSkipTextLabel, std::string_view buttonLabel,
                                   const engine::Template<GuiControllerEditorMenuItem>& menuItem,
                                   engine::Node& rootObject) {
    _VirtualConfig = std::move(config);
    _DialogTextLabels = std::move(dialogTextLabels);
    _DialogSkipTextLabel = std::move(dialogSkipTextLabel);
    _Sampler.Start(GetJoystick());

    _RootObject = rootObject.AddChild("Root_ControllerSettings");
    _MenuItem = menuItem(*_RootObject);
    _AnimationController.Init(1);
    _AnimationController.AddItem(DIALOG_SKIP, 0, _MenuItem->Button(), buttonLabel);
    _MenuItem->SetActive(false);

    _Phase = mode == Mode::Confirm ? Phase::Confirm : Phase::WaitEdit;
    CreatePreview();
}

void GuiControllerEditorMenu::CreatePreview() {
    _VirtualController.Init(static_cast<int>(PadID::Pad1));
    _VirtualController.ResetVirtualInput();
    _VirtualController.SetRaycast(false);
    _VirtualController.SetScale(PreviewScale);

    engine::Node& controls = _VirtualController.GetVirtualButton().Root();
    controls.SetParent(_MenuItem->PadRoom());
    controls.FillTurned(0);
}

void GuiControllerEditorMenu::Term() {
    _AnimationController.Term();
    _VirtualController.Term();
    // The preview's controls hang below this node, so the preview is ended before the node is
    // destroyed.
    if (_RootObject) _RootObject->Destroy();
    _RootObject = nullptr;
    _MenuItem = nullptr;
    _Text = nullptr;
}

void GuiControllerEditorMenu::SetOpen(bool open) {
    _IsOpen = open;
    _RootObject->SetActive(open);
}

void GuiControllerEditorMenu::Calc() {
    switch (_Phase) {
    case Phase::EditStart:
        return BeginCapture();
    case Phase::EditIdle:
        return AwaitControl();
    case Phase::EditNext:
        return GoToNext();
    case Phase::EditSkip:
        return Skip();
    case Phase::Confirm:
        return ShowConfirmView();
    case Phase::WaitEdit:
    case Phase::End:
        return;
    }
}

void GuiControllerEditorMenu::BeginCapture() {
    _MenuItem->SetActive(true);
    // A repeated capture must not inherit anything: the map is reset, and the sampler frees all
    // controls and takes the present axis values as rest.
    _VirtualConfig.Config = Map::Reset();
    _Sampler.Start(GetJoystick());
    Ask(EditFlow::Start, false);
}

void GuiControllerEditorMenu::AwaitControl() {
    _AnimationController.Calc();
    if (_AnimationController.GetFix() == DIALOG_SKIP) _Phase = Phase::EditSkip;
    // Tested after the skip, so a control found in the same frame wins over it.
    if (Capture()) _Phase = Phase::EditNext;
}

bool GuiControllerEditorMenu::Capture() {
    const Control& control = ControlOf(_EditFlow);
    // The direction steps have no button field; for them no button is looked for, and a press does
    // not answer the prompt.
    const auto button = control.button != nullptr ? _Sampler.FindButton() : std::nullopt;
    if (button) {
        _VirtualConfig.Config.*control.button = *button;
        _Sampler.Use(*button);
    } else if (control.axis == nullptr) {
        return false;
    }

    // A trigger can report a button and an axis together, and neither may answer a later prompt.
    const auto axis = _Sampler.FindAxis();
    if (!axis) return button.has_value();
    _Sampler.Use(*axis);
    if (control.axis != nullptr) _VirtualConfig.Config.*control.axis = *axis;
    // An axis can pass its threshold in the first frame of a pull, while FindButton wants two. The
    // button that comes with it is marked as used here, or it could answer the next button prompt.
    if (control.button != nullptr && !button) _Sampler.UseHeldButtons();
    return true;
}

void GuiControllerEditorMenu::GoToNext() {
    PlaySE(MenuSound::Select);
    const EditFlow next = After(_EditFlow);
    Ask(next, std::ranges::count(OptionalSteps, next) != 0);
}

void GuiControllerEditorMenu::Skip() {
    // Skipping the first direction drops all four. Next is offered on this step only when GoToNext
    // led here from the stick's last direction, so the stick has been captured by then.
    if (_EditFlow == EditFlow::Axis2Start) return Ask(EditFlow::End, false);
    // Without a stick the direction pad is needed.
    if (_EditFlow == EditFlow::AxisStart) return Ask(EditFlow::Axis2Start, false);
    Ask(After(_EditFlow), After(_EditFlow) <= EditFlow::R2);
}

void GuiControllerEditorMenu::Ask(EditFlow step, bool offerNext) {
    _EditFlow = step;
    _Phase = step == EditFlow::End ? Phase::Confirm : Phase::EditIdle;
    // Also where Next is not offered: this drops a tap that was meant for the last step.
    _AnimationController.SetCursor(-1, false);
    // End has no entry in Controls, so nothing below may run for it.
    if (step == EditFlow::End) return;

    const std::string& prompt = _DialogTextLabels.at(static_cast<std::size_t>(step));
    _MenuItem->Text().SetText(offerNext ? prompt + "\n" + _DialogSkipTextLabel : prompt);
    _MenuItem->Button().SetState(AnimState::Normal);
    _MenuItem->Button().GetNode().SetActive(offerNext);
    _MenuItem->ShowControl(step);
    ShowOn(_VirtualController, [&](const Control& control) { return &control == &ControlOf(step) ? 1.0F : 0.0F; });
}

void GuiControllerEditorMenu::ShowConfirmView() {
    _MenuItem->SetActive(false);
    ShowOn(_VirtualController, [&, &map = _VirtualConfig.Config](const Control& control) {
        const int button = control.button != nullptr ? map.*control.button : -1;
        // A captured button decides alone and shows as fully on or off. Only a value of -1 passes
        // on to the axis, as for a trigger captured by its axis alone, and the amount may then lie
        // in between.
        if (button != -1) return GetJoystick().IsHeld(button) ? 1.0F : 0.0F;
        return control.axis != nullptr ? GetJoystick().GetEngaged(map.*control.axis) : 0.0F;
    });
}

}  // namespace QX_Application

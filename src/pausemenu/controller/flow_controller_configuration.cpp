/*
 * Runs the controller set-up as a state machine with one step a frame. Process first passes the
 * pad input to the open menu, then lets the frame, menu and editor work on it, and last has Step
 * act on the result according to _Phase. A screen is left through CloseTo, which ends it and sets
 * the phase to go on with, so the next screen opens in a later Process. Dialogs have waiting
 * phases of their own: OpenDialog enters one, and AwaitAnswer polls there until an answer comes.
 */
#include "pausemenu/controller/flow_controller_configuration.h"

#include <algorithm>

#include "gui/dialog/standard_dialogs.h"
#include "input/menu_pad.h"
#include "localisation/localize_manager_base.h"
#include "localisation/text_ids.h"
#include "pausemenu/pause_menu_id.h"

namespace QX_Application {
namespace {

using Phase = FlowControllerConfiguration::Phase;
using T = TLocalizeText;

enum class Buttons { Close, YesNo };
/// Around the editor the controller is being tried out, and must not answer.
enum class AnsweredBy { PadOrTouch, Touch };

struct Dialog {
    Phase wait;
    int message;
    Buttons buttons;
    AnsweredBy answeredBy;
};

// OpenDialog searches this table by the waiting phase, so the order of the rows is free, but each
// phase given to OpenDialog needs a row here.
constexpr Dialog Dialogs[] = {
    {Phase::NotFoundDialogWait, T::DialogControllerNotFound, Buttons::Close, AnsweredBy::PadOrTouch},
    {Phase::PlayerSlotEmptyDialogOpenWait, T::DialogControllerPlayer1SlotEmpty, Buttons::Close, AnsweredBy::PadOrTouch},
    {Phase::SlotEmptyDialogOpenWait, T::DialogControllerSlotEmpty, Buttons::Close, AnsweredBy::PadOrTouch},
    {Phase::ResetConfirmDialogOpenWait, T::DialogControllerSlotConfirm, Buttons::YesNo, AnsweredBy::PadOrTouch},
    {Phase::StartEditorDialogOpenWait, T::DialogControllerStartSetting, Buttons::Close, AnsweredBy::Touch},
    {Phase::EndEditorConfirmDialogOpenWait, T::DialogControllerEditorConfirm, Buttons::YesNo, AnsweredBy::Touch},
    {Phase::RestartEditorConfirmDialogOpenWait, T::DialogControllerEditorReset, Buttons::YesNo, AnsweredBy::Touch},
    {Phase::ConfirmStay, T::DialogControllerConfirm, Buttons::Close, AnsweredBy::Touch},
};

}  // namespace

// The callback for explanations has to be set before this call, as opening the list already sends
// the first text id. The templates and the frame must be ready before OpenListMenu, which builds
// the list from them.
void FlowControllerConfiguration::Init(const ControllerConfigSaveData& controllerConfig,
                                       const engine::Template<GUIMenuFrameItem>& menuFrameTemplate,
                                       engine::Node& menuFrameRoot, engine::Node& dialogRoot,
                                       engine::Template<GUISingleMenuItem> menuItemSingleTemplate,
                                       engine::Template<GUIMultiMenuItem> menuItemMultiTemplate,
                                       engine::Template<GuiControllerEditorMenuItem> controllerSettingsFrameTemplate) {
    _ControllerConfig = UsingControllerConfigurationMenu::CalcuratePlayerIdControllerConfigSaveData(controllerConfig);
    _DialogRoot = dialogRoot;
    _MenuItemSingleTemplate = std::move(menuItemSingleTemplate);
    _MenuItemMultiTemplate = std::move(menuItemMultiTemplate);
    _ControllerSettingsFrameTemplate = std::move(controllerSettingsFrameTemplate);

    _MenuFrame.Init(FrameMode::Option, GetText(T::ControllerListCaption), menuFrameTemplate, menuFrameRoot);
    _MenuFrame.SetPlaySEOpen(false);
    _MenuFrame.SetActiveButtons(true, false);
    _MenuFrame.Open();
    OpenListMenu(false);
}

// Ends whichever screen is open, without the CloseMenu call that CloseTo makes. The frame goes
// last because the screens are built under its nodes.
void FlowControllerConfiguration::Term() {
    if (_MenuItem) _MenuItem->Term();
    if (_ControllerSettingsMenu) _ControllerSettingsMenu->Term();
    _MenuItem.reset();
    _ControllerSettingsMenu.reset();
    _MenuFrame.Term();
}

void FlowControllerConfiguration::Process() {
    _UpdateSaveData = false;
    // Both phases are entered only while _MenuItem exists, which MenuItemInput relies on.
    if (_Phase == Phase::ListStay || _Phase == Phase::ConfigurationStay) MenuItemInput();
    _MenuFrame.Calc();
    if (_MenuItem && _Phase != Phase::NotFoundDialogWait) _MenuItem->Calc();
    if (_ControllerSettingsMenu) _ControllerSettingsMenu->Calc();
    Step();
}

void FlowControllerConfiguration::MenuItemInput() {
    using menu_pad::Pressed;
    using Event = GUIOptionMenu::InputEvent;
    if (Pressed(PadButton::Cancel)) return _MenuFrame.SetInput(GUIMenuFrame::InputEvent::Return);
    if (Pressed(PadButton::Start)) return _MenuFrame.SetInput(GUIMenuFrame::InputEvent::Close);

    auto event = menu_pad::ReadGrid<Event>();
    if (!event) {
        // The shoulder buttons count only when the grid reported nothing, so the menu gets at most
        // one event a frame.
        event = menu_pad::FirstOf<Event>(
            {{Pressed(PadButton::L1), Event::SubPrev}, {Pressed(PadButton::R1), Event::SubNext}});
    }
    if (event) _MenuItem->SetInput(*event);
}

void FlowControllerConfiguration::Step() {
    using enum Phase;
    using Mode = GuiControllerEditorMenu::Mode;
    switch (_Phase) {
    case ListOpen:
        return OpenListMenu(true);
    case ListStay:
        return UpdateList();
    case NotFoundDialogWait:
        return UpdateNotFound();
    case PlayerSlotEmptyDialogOpenWait:
        return AwaitAnswer([&] { _Phase = ListStay; });
    case ConfigurationOpen:
        return OpenConfigurationMenu(PauseMenuID::ControllerSlot);
    case ConfigurationStay:
        return UpdateConfiguration();
    case ResetConfirmDialogOpenWait:
        // The menu stays open behind this question, so No only has to restore the phase.
        return AwaitAnswer([&] { LeaveConfigurationFor(EditorOpen); }, [&] { _Phase = ConfigurationStay; });
    case SlotEmptyDialogOpenWait:
        return AwaitAnswer([&] { _Phase = ConfigurationStay; });
    case EditorOpen:
        OpenControllerSettingsMenu(Mode::Editor);
        return OpenDialog(StartEditorDialogOpenWait);
    case StartEditorDialogOpenWait:
        return AwaitAnswer([&] { StartCapture(); });
    case EditorStay:
        return UpdateEditor();
    case EndEditorConfirmDialogOpenWait:
        // No leads to the restart question, and No there leads back here, so the two alternate
        // until one gets a Yes: this one keeps the capture, the other begins it afresh.
        return AwaitAnswer([&] { KeepCapture(); }, [&] { OpenDialog(RestartEditorConfirmDialogOpenWait); });
    case RestartEditorConfirmDialogOpenWait:
        return AwaitAnswer([&] { StartCapture(); }, [&] { OpenDialog(EndEditorConfirmDialogOpenWait); });
    case EditorClose:
        // The menu has to be opened first, since UpdateSaveData reads from it. An abandoned
        // capture passes through here too, so the owner is told to store the record in both cases.
        OpenConfigurationMenu(PauseMenuID::ControllerEdit);
        return UpdateSaveData();
    case ConfirmOpen:
        OpenControllerSettingsMenu(Mode::Confirm);
        return OpenDialog(ConfirmStay);
    case ConfirmStay:
        return UpdateConfirm();
    case ConfirmClose:
        return OpenConfigurationMenu(PauseMenuID::ControllerConfirm);
    case ListClose:
    case ConfigurationClose:
    case End:
        return;
    }
}

void FlowControllerConfiguration::Explain(int textId) {
    _MenuFrame.SetScrollText(GetText(textId));
    if (_OnChangedSelectItemId) _OnChangedSelectItemId(textId);
}

void FlowControllerConfiguration::CloseTo(Phase next) {
    // Moving the pointer out leaves the member null at once, so Process stops calling the screen
    // and Term cannot end it a second time. The object itself is destroyed at the end of this
    // block.
    if (const auto menu = std::move(_MenuItem)) {
        menu->CloseMenu();
        menu->Term();
    }
    if (const auto editor = std::move(_ControllerSettingsMenu)) {
        editor->CloseMenu();
        editor->Term();
    }
    _Phase = next;
}

void FlowControllerConfiguration::OpenDialog(Phase wait) {
    const Dialog& dialog = *std::ranges::find(Dialogs, wait, &Dialog::wait);
    const std::string message(GetText(dialog.message));
    DialogManager::Item item = dialog.buttons == Buttons::YesNo
                                   ? MakeQuestion(message, *_DialogRoot, DIALOG_YES, DIALOG_NO)
                                   : MakeNotice(message, *_DialogRoot, DIALOG_YES);
    item.enabledPadInput = dialog.answeredBy != AnsweredBy::Touch;
    DialogManager::Instance().OpenFromItem(item);
    _Phase = wait;
}

// Does nothing until the dialog has an answer, so a waiting phase calls it again in each frame.
// Without onNo every answer runs onYes; with it, anything but DIALOG_YES runs onNo.
void FlowControllerConfiguration::AwaitAnswer(const std::function<void()>& onYes, const std::function<void()>& onNo) {
    const auto answer = DialogManager::Instance().GetAnswer();
    if (!answer) return;
    if (onNo && answer != DIALOG_YES) return onNo();
    onYes();
}

}  // namespace QX_Application

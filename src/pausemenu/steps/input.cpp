// Pad 1's way to whatever the pause menu shows, and the explanation of what is selected.

#include "gui/dialog/dialog_manager.h"
#include "gui/frame/gui_menu_frame.h"
#include "gui/screen/gui_display_menu.h"
#include "gui/screen/gui_layout_menu.h"
#include "gui/slots/gui_profile_setting_menu.h"
#include "gui/slots/gui_save_menu.h"
#include "input/menu_pad.h"
#include "pausemenu/layout/gui_pad_layout_menu.h"
#include "pausemenu/pages/using_button_configuration_menu.h"
#include "pausemenu/pause_menu.h"

namespace QX_Application {
namespace {

using ID = PauseMenuID;
using menu_pad::FirstOf;
using menu_pad::Pressed;

/// In the order of their items, from `LayoutHorizonDefault` on.
constexpr std::array LayoutPresets{
    DisplayLayout::ID_MiddleLandscape,   DisplayLayout::ID_LeftLandscape,    DisplayLayout::ID_RightLandscape,
    DisplayLayout::ID_DotByDotLandscape, DisplayLayout::ID_FullLandscape,    DisplayLayout::ID_CustomLandscape,
    DisplayLayout::ID_MiddlePortrait,    DisplayLayout::ID_DotByDotPortrait, DisplayLayout::ID_FullPortrait,
    DisplayLayout::ID_CustomPortrait,
};

int GetLayoutItem(int preset) {
    const int position = PositionOf(LayoutPresets, preset);
    // Turns a position in the table into an item ID: LeftLandscape stands at position 1 and gives
    // LayoutHorizonDefault + 1. The items must therefore be consecutive and in table order.
    // Comparing the value found with the preset catches one that the table does not hold.
    return ValueAt(LayoutPresets, position) == preset ? ID::LayoutHorizonDefault + position : ID::None;
}

// A negative index means nothing is selected. There is no upper check, so the index must stay
// within the run of items that begins at firstItem.
int ItemAt(int firstItem, int index) {
    return index >= 0 ? firstItem + index : ID::None;
}

}  // namespace

// Only phases in which a page is ready for use pass on the pad. Opening, closing, fading and
// dialog phases fall to the default, so a press meant for a dialog cannot also move the list
// behind it.
void PauseMenu::RouteInput() {
    using enum PauseMenuPhase;
    switch (_Phase) {
    case Pause:
    case SelectSetting:
    case GameConfiguration:
    case DetailSetting:
    case DisplayConfiguration:
    case DisplayConfigurationFilter:
    case SoundConfiguration:
    case UserConfiguration:
    case VirtualPadConfiguration:
        // The close lock also serves as the cancel lock here, so while it is set neither Cancel
        // nor Start reaches the frame.
        return MenuItemInput(_CloseLock);
    case ButtonConfiguration:
        // In score mode this page opens straight from the top menu, and Cancel must still lead
        // back there under the close lock. Start stays locked, as MenuItemInput() passes
        // _CloseLock separately.
        return MenuItemInput(_CloseLock && !EmuraterDefine::IsScoreMode(_GameMode));
    case DisplayConfigurationLayout:
        return LayoutMenuInput();
    case DisplayConfigurationPositionSize:
        return SetInputDisplayPosSizeConfiguration();
    case ProfileConfiguration:
        return ProfileMenuInput();
    case VirtualPadLayout:
        FrameInput();
        return;
    case LoadMenuWait:
    case SaveMenuWait:
        return SaveLoadMenuInput();
    default:
        return;
    }
}

/// True when the frame has taken the press.
bool PauseMenu::FrameInput(bool cancelLock, bool closeLock) {
    using Event = GUIMenuFrame::InputEvent;
    // A locked button counts as not pressed: the frame gets no event and the result is false, so
    // the caller goes on to read its own keys.
    const auto event = FirstOf<Event>({{!cancelLock && Pressed(PadButton::Cancel), Event::Return},
                                       {!closeLock && Pressed(PadButton::Start), Event::Close}});
    if (event) _MenuFrame->SetInput(*event);
    return event.has_value();
}

void PauseMenu::MenuItemInput(bool cancelLock) {
    // The frame comes first, and a press it takes ends the step. Otherwise a single press could
    // both leave the page and act on a row.
    if (FrameInput(cancelLock, _CloseLock)) return;
    using Event = GUIOptionMenu::InputEvent;
    const auto event = FirstOf<Event>({
        {Pressed(PadAxis::Up), Event::Up},
        {Pressed(PadAxis::Down), Event::Down},
        {Pressed(PadAxis::Left), Event::Left},
        {Pressed(PadAxis::Right), Event::Right},
        {Pressed(PadButton::Submit), Event::Fix},
        {Pressed(PadButton::L1), Event::SubPrev},
        {Pressed(PadButton::R1), Event::SubNext},
    });
    // Needs a live list. LeaveList() changes the phase in the same call that releases the list,
    // which keeps RouteInput() from coming here without one.
    if (event) _MenuItems->SetInput(*event);
}

void PauseMenu::LayoutMenuInput() {
    if (FrameInput()) return;
    using Event = GUILayoutMenu::InputEvent;
    // Submit counts only on a custom preset, the kind that has a position and size to edit. On the
    // others it produces no event.
    const auto event = FirstOf<Event>({
        {Pressed(PadAxis::Left), Event::Left},
        {Pressed(PadAxis::Right), Event::Right},
        {Pressed(PadButton::Submit) && DisplayLayout::IsCustom(_LayoutMenu->GetSelectID()), Event::Fix},
    });
    if (event) _LayoutMenu->SetInput(*event);
}

void PauseMenu::SetInputDisplayPosSizeConfiguration() {
    if (FrameInput()) return;
    using Event = GUIDisplayMenu::InputEvent;
    const auto event = FirstOf<Event>({
        {Pressed(PadAxis::Up), Event::UpperValuePlus},
        {Pressed(PadAxis::Down), Event::UpperValueMinus},
        {Pressed(PadAxis::Left), Event::BottomValueMinus},
        {Pressed(PadAxis::Right), Event::BottomValuePlus},
        {Pressed(PadButton::Y), Event::ChangeInfo},
        {Pressed(PadButton::X), Event::Initialize},
    });
    if (event) _DisplayPosSizeMenu->SetInputEvent(*event);
}

void PauseMenu::ProfileMenuInput() {
    using Event = GUIProfileSettingMenu::InputEvent;
    // While the profile menu has its own GUI open, Cancel belongs to that. Checked after the
    // frame, the same press would be taken as Return and leave the page.
    if (_ProfileMenu->IsOpenGUI() && Pressed(PadButton::Cancel)) return _ProfileMenu->SetInput(Event::Cancel);
    if (FrameInput()) return;
    if (const auto event = menu_pad::ReadColumn<Event>()) _ProfileMenu->SetInput(*event);
}

void PauseMenu::SaveLoadMenuInput() {
    if (FrameInput()) return;
    if (const auto event = menu_pad::ReadGrid<GUISaveMenu::InputEvent>()) return _SaveMenu->SetInput(*event);
    // Assigned on each frame that gets this far, so a request lasts only until a later frame
    // arrives here without both buttons.
    _DeleteRequest = menu_pad::PressedTogether(PadButton::X, PadButton::L1);
}

/// Steps whatever is on show. The first of them that has something selected gives the selection.
PauseMenu::Selection PauseMenu::CalcParts() {
    Selection selection;
    // Keeps the first ID offered, so the order of the blocks below is their priority. Offering
    // None is harmless and leaves the choice to the next part.
    const auto offer = [&](int id) {
        if (selection.id == ID::None) selection.id = id;
    };
    if (_MenuFrame) {
        _MenuFrame->Calc();
        if (_MenuFrame->GetPressCross()) offer(ID::Close);
        if (_MenuFrame->GetPressReturn()) offer(ID::Back);
    }
    if (_MenuItems) {
        // Noted before the list is stepped: a press on Close or Back takes the cursor off the rows
        // and keeps the list from replacing the selection.
        const bool framePressed = selection.id != ID::None;
        if (framePressed) _MenuItems->SetCursor(-1);
        _MenuItems->Calc();
        if (!framePressed && DialogManager::Instance().GetDialogEnd() && _MenuItems->GetSelectID() != ID::None) {
            // Set directly rather than through offer(), because a row also carries its value,
            // which GetGuideLabel() needs.
            selection = {_MenuItems->GetSelectID(), _MenuItems->GetValue()};
        }
    }
    if (_DisplayPosSizeMenu) {
        // Uses the direction of the record being edited, which may differ from the saved one.
        _DisplayPosSizeMenu->Calc(_EditDisplayConfigSave.GetDirection());
        offer(_DisplayPosSizeMenu->IsDisplayPosition() ? ID::LayoutCustomPosition : ID::LayoutCustomSize);
    }
    if (_VirtualPadLayoutMenu) {
        _VirtualPadLayoutMenu->Calc();
        offer(ID::VirtualPadLayoutEdit);
    }
    if (_SaveMenu) {
        _SaveMenu->Calc();
        offer(GetSelectedSlotItem());
    }
    if (_LayoutMenu) {
        _LayoutMenu->Calc();
        offer(GetLayoutItem(_LayoutMenu->GetSelectID()));
    }
    if (_ProfileMenu) {
        _ProfileMenu->Calc();
        offer(ItemAt(ID::ProfileName, _ProfileMenu->GetSelectID()));
    }
    return selection;
}

int PauseMenu::GetSelectedSlotItem() const {
    const int slot = _SaveMenu->GetSelectID();
    // Works by enum range, so the slot dialogs must lie between the Open and Close phases of their
    // menu to keep the selection. Slot 0 gives the item of the first slot, and a negative slot
    // gives None.
    if (_Phase >= Phase::LoadMenuOpen && _Phase <= Phase::LoadMenuClose) return ItemAt(ID::StateSaveSlotLoad1, slot);
    if (_Phase >= Phase::SaveMenuOpen && _Phase <= Phase::SaveMenuClose) return ItemAt(ID::StateSaveSlotSave1, slot);
    return ID::None;
}

void PauseMenu::UpdateGuide(Selection selection) {
    // Stores the new selection and compares it with the old one, so the texts are set only on a
    // change. The value is part of the comparison, since the guide of a button row can change
    // while the cursor stays put.
    if (std::exchange(_GuideSelection, selection) == selection) return;
    const ID::LabelInfo* labels = ID::FindLabels(selection.id);
    // There are three outcomes: an item without labels clears both texts, one with a message sets
    // both, and one whose message is None leaves the previous texts standing.
    if (labels == nullptr) {
        _MenuFrame->SetScrollText("");
        _MenuFrame->SetManualText("");
    } else if (labels->_MessageLabel != ID::None) {
        _MenuFrame->SetScrollText(GetText(labels->_MessageLabel));
        _MenuFrame->SetManualText(GetText(GetGuideLabel(selection, *labels)));
    }
}

int PauseMenu::GetGuideLabel(Selection selection, const ID::LabelInfo& labels) const {
    using T = TLocalizeText;
    const auto [id, value] = selection;
    if (UsingButtonConfigurationMenu::IsAssignmentRow(id)) {
        return UsingButtonConfigurationMenu::IsRappidEnableButton(value) ? T::BSetItemGuide2 : T::BSetItemGuide1;
    }
    // The range check runs first, so HoldsData() gets only the slot numbers of these items,
    // counted from 0: StateSaveSlotLoad1 asks about slot 0. An empty slot gets a guide of its own.
    if (id >= ID::StateSaveSlotLoad1 && id <= ID::StateSaveSlotLoad5 && !HoldsData(id - ID::StateSaveSlotLoad1)) {
        return T::DataControlItemGuide3;
    }
    if (id >= ID::StateSaveSlotSave1 && id <= ID::StateSaveSlotSave5 && !HoldsData(id - ID::StateSaveSlotSave1)) {
        return T::DataControlItemGuide2;
    }
    return labels._ButtonGuideLabel;
}

}  // namespace QX_Application

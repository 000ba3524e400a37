// The window in which a state save of ORIGINAL MODE is loaded or deleted.

#include "frontend/title/flow_title.h"
#include "input/menu_pad.h"
#include "localisation/localize_manager_base.h"

namespace QX_Application {

// Opens the window for one mode. The mode's ID also serves as the index into `_StateSaveLoad` and
// `ButtonParams`, so it has to lie within both.
void FlowTitle::CreateLoadFrame(int gameMode) {
    // Set before anything else because `GetSlot` uses it to find the slots of the right mode.
    _StateSaveGameMode = gameMode;
    // The saves of a mode are loaded the first time its window opens. Later openings find the flag
    // set and use what is already in memory.
    if (!std::exchange(_StateSaveLoad.at(gameMode), true)) SaveData().LoadStateSaves(gameMode);

    // A slot without data keeps its default entry, so the window still receives one entry for
    // every slot.
    std::array<GUISaveMenu::SaveMenuInfo, SavedataInfomation::NumOfStateSavesInOneMode> slots;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (HoldsData(slot)) slots.at(slot) = {GetSlot(slot)._Day, GetSlot(slot)._Thumbnail};
    }
    _SaveMenu = std::make_unique<GUITitleSaveManager>();
    _SaveMenu->Init(GetText(T::CaptionLoad), Windows().rootMenuFrame, Windows().menuFrameTemplate,
                    GetText(ButtonParams.at(gameMode)._TextLabel), slots, Windows().saveSlotTemplate,
                    Windows().saveSubTitleTemplate);
    _SaveMenu->SetActiveButtons(true, true);
    _SaveMenu->SetActiveDeleteButton(true);
    _SaveMenu->SetCursor(0);
    _SaveMenu->Open();
    _Phase = Phase::LoadMenu;
}

// The window is terminated before it is released. Without a window this does nothing.
void FlowTitle::DestroySaveFrame() {
    if (_SaveMenu) _SaveMenu->Term();
    _SaveMenu.reset();
}

// Turns a slot number within the current mode into the index that the save data uses across modes.
const StateSave& FlowTitle::GetSlot(int slot) const {
    return SaveData().GetStateSave(SavedataInfomation::GetStateSaveSlotIndex(_StateSaveGameMode, slot));
}

void FlowTitle::LoadMenuInput() {
    using FrameEvent = GUIMenuFrame::InputEvent;
    // The request is dropped at the start of each call, so a delete pair counts for the update
    // that follows and does not linger. Closing comes first, then returning, then movement.
    _DeleteRequest = false;
    if (menu_pad::Pressed(PadButton::Cancel)) return _SaveMenu->SetInput(FrameEvent::Close);
    if (menu_pad::Pressed(PadButton::Start)) return _SaveMenu->SetInput(FrameEvent::Return);
    if (const auto event = menu_pad::ReadGrid<GUISaveMenu::InputEvent>()) return _SaveMenu->SetInputSave(*event);
    _DeleteRequest = menu_pad::PressedTogether(PadButton::X, PadButton::L1);
}

void FlowTitle::UpdateLoadMenu() {
    if (_SaveMenu->GetPressCross() || _SaveMenu->GetPressReturn()) {
        // `ShowSlotGuide` has written over the guide line of the title, so it has to be restored
        // once the window is gone.
        _GuideUpdate = true;
        _SaveMenu->Close();
        _Phase = Phase::LoadMenuCloseWait;
        return;
    }
    const int selected = _SaveMenu->GetSelectID();
    if (selected != None) ShowSlotGuide(selected);

    const int binned = _SaveMenu->GetDeleteIndex();
    if ((_DeleteRequest || binned != None) && HoldsData(selected)) {
        _DeleteConfirmSlotIndex = binned != None ? binned : selected;
        return Ask(T::DialogMesDataDelete, Phase::DeleteSaveConfirmWait);
    }
    // Deletion was looked at above, so if both arrive together the delete question is asked and
    // the slot is not started. An empty slot cannot be chosen.
    if (HoldsData(_SaveMenu->GetFix())) ChooseSlot(_SaveMenu->GetFix());
}

void FlowTitle::ShowSlotGuide(int slot) {
    // The explanations are consecutive labels, one for each slot: slot 2 uses
    // `DataControlItemExp1L` + 2. New slots need their labels in the same run.
    _SaveMenu->SetManualText(GetText(HoldsData(slot) ? T::DataControlItemGuide1 : T::DataControlItemGuide3));
    // Setting a marquee's text starts it afresh.
    const std::string& explanation = GetText(T::DataControlItemExp1L + slot);
    if (_SaveMenu->GetScrollText() == explanation) return;
    _SaveMenu->SetScrollText(explanation);
    Scene().lettering.guideText.SetText(explanation);
}

void FlowTitle::ChooseSlot(int slot) {
    // Stored before the comparison because both ways on, `StartFromSlot` and `AdoptSlotSettings`,
    // read it. A save made under the current settings starts at once; otherwise the player is
    // asked first.
    _SelectStateSlotIndex = slot;
    const GameConfigSaveData saved = GameConfigSaveData::ConvertToInstance(GetSlot(slot)._GameSetting);
    if (saved == SaveData().GetGameConfig(_StateSaveGameMode)) return StartFromSlot();
    Ask(T::DialogMesDataLoadNotMatche, Phase::LoadMenuStateSaveGameSettingNoMatchWait);
}

// Overwrites the mode's current settings with those kept in the slot and commits them before the
// game starts, so the change outlasts this one game.
void FlowTitle::AdoptSlotSettings() {
    SaveData().GetGameConfig(_StateSaveGameMode) =
        GameConfigSaveData::ConvertToInstance(GetSlot(_SelectStateSlotIndex)._GameSetting);
    SaveData().Commit();
    StartFromSlot();
}

void FlowTitle::ClearSlot() {
    // If the deletion fails, a sound is played and the slot stays on display. After a success the
    // badge is worked out again, because that may have been the mode's last save.
    if (!SaveData().DeleteStateSave(_StateSaveGameMode, _DeleteConfirmSlotIndex)) return PlaySE(MenuSound::Invalid);
    _SaveMenu->SetSaveInfo(_DeleteConfirmSlotIndex, {});
    UpdateSaveIcon();
}

void FlowTitle::AwaitLoadMenuClose() {
    // The window is destroyed only after it has finished closing, so its closing can be seen to
    // the end.
    if (_SaveMenu->IsOpen()) return;
    DestroySaveFrame();
    _Phase = Phase::Title;
}

}  // namespace QX_Application

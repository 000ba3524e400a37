// The load screen and the save screen of ORIGINAL MODE.

#include "framework/sound/sound_manager.h"
#include "gui/frame/gui_menu_frame.h"
#include "gui/slots/gui_save_menu.h"
#include "pausemenu/pause_menu.h"

namespace QX_Application {
namespace {

using T = TLocalizeText;

constexpr int SlotCount = SavedataInfomation::NumOfStateSavesInOneMode;

GUISaveMenu::SaveMenuInfo Describe(const StateSave& save) {
    // An empty slot gives default info, so no day or picture left in its record is shown.
    if (!save.IsFilled()) return {};
    return {save._Day, save._Thumbnail};
}

}  // namespace

const StateSave& PauseMenu::GetSlot(int slot) const {
    // The screens count slots within one game mode, while the save data holds the slots of all
    // modes together. The index is converted here, so callers pass the number within the mode.
    return _SaveData->GetStateSave(SavedataInfomation::GetStateSaveSlotIndex(_GameMode, slot));
}

bool PauseMenu::HoldsData(int slot) const {
    // A negative number stands for no slot. It is tested first so that it never reaches the index
    // conversion.
    return slot >= 0 && GetSlot(slot).IsFilled();
}

void PauseMenu::OpenSaveLoadMenu(int titleLabel, Phase next) {
    std::array<GUISaveMenu::SaveMenuInfo, SlotCount> slots;
    for (int slot = 0; slot < SlotCount; ++slot) slots.at(slot) = Describe(GetSlot(slot));
    const bool overseas = _GameMode == EmuraterDefine::GameModeOverseas;

    _MenuFrame->SetTitleLabelInAnimation(FrameMode::Option, GetText(titleLabel));
    _SaveMenu = std::make_unique<GUISaveMenu>();
    _SaveMenu->Init(GetText(overseas ? T::TitleGameModeOverseas : T::TitleGameModeJapan), slots, _Look.saveSlot,
                    Templates()._SaveSubTitleTemplate, _MenuFrame->GetRootItems());
    _SaveMenu->SetActiveDeleteButton(true);
    _SaveMenu->SetCursor(0);
    _SaveMenu->OpenMenu();
    _Phase = next;
}

void PauseMenu::AwaitSlotScreen(Phase next) {
    if (_SaveMenu->IsOpen()) _Phase = next;
}

/// What both screens do alike. True when a slot was confirmed, which is then `_AskedSlot`.
bool PauseMenu::UpdateSlotScreen(Phase closing, Phase deleting) {
    // Back is handled before anything else, so a deletion or confirmation in the same frame is
    // dropped along with the menu.
    if (IsBack()) {
        Release(_SaveMenu);
        _Phase = closing;
        return false;
    }
    const int binned = _SaveMenu->GetDeleteIndex();
    if (binned >= 0 || _DeleteRequest) {
        // A deletion comes either from a slot's own delete button or from a request for the slot
        // under the cursor. With no button pressed, a request and the cursor on 2, slot 2 is asked
        // about. An empty slot brings up no question, but the frame still counts as handled.
        _AskedSlot = binned >= 0 ? binned : _SaveMenu->GetSelectID();
        if (HoldsData(_AskedSlot)) Ask(T::DialogMesDataDelete, deleting);
        return false;
    }
    // Kept in a member because the dialog is answered in a later frame, when LoadState or
    // DeleteState needs the slot again.
    _AskedSlot = _SaveMenu->GetFixID();
    return _AskedSlot >= 0;
}

void PauseMenu::UpdateLoadMenu() {
    const bool confirmed = UpdateSlotScreen(Phase::LoadMenuClose, Phase::LoadMenuDeleteSaveConfirmDialogOpenWait);
    if (!confirmed || !HoldsData(_AskedSlot)) return;
    // A state saved under other game settings gets a different question, since loading it also
    // replaces the current settings.
    if (GameConfigSaveData::ConvertToInstance(GetSlot(_AskedSlot)._GameSetting) == GetGameConfigSaveData()) {
        Ask(T::DialogMesDataLoadConfirme, Phase::LoadMenuConfirmeDialogOpenWait);
    } else {
        Ask(T::DialogMesDataLoadNotMatche, Phase::LoadMenuStateSaveGameSettingNoMatchDialogOpenWait);
    }
}

void PauseMenu::UpdateSaveMenu() {
    if (!UpdateSlotScreen(Phase::SaveMenuClose, Phase::SaveMenuDeleteSaveConfirmWait)) return;
    if (HoldsData(_AskedSlot)) {
        Ask(T::DialogMesDataSaveOW, Phase::SaveMenuOverwriteDialogWait);
    } else {
        SaveState(_AskedSlot);
    }
}

void PauseMenu::LoadState() {
    // The settings saved with the state are put in place before the menu ends with the load
    // request, so the state and its settings change together.
    Commit(GetGameConfigSaveData(), GameConfigSaveData::ConvertToInstance(GetSlot(_AskedSlot)._GameSetting));
    // This is the index over all modes, not the number within the mode that _AskedSlot holds.
    _Status->_UseStateSave = SavedataInfomation::GetStateSaveSlotIndex(_GameMode, _AskedSlot);
    EndWith(Request::LoadStateSave);
}

void PauseMenu::SaveState(int slot) {
    // An empty snapshot is refused below; the buffer would still hold an earlier game.
    Bytes snapshot = _GameScreen->Save() == 1 ? _GameScreen->StateSaveBuffer() : Bytes();
    const auto picture = _GameScreen->GetTexture()->GetPixels();
    ShowSlotResult(slot,
                   _SaveData->WriteStateSave(_GameMode, slot, std::move(snapshot), {picture.begin(), picture.end()}));
}

void PauseMenu::DeleteState() {
    ShowSlotResult(_AskedSlot, _SaveData->DeleteStateSave(_GameMode, _AskedSlot, GameConfigSaveData::Reset(_GameMode)));
}

void PauseMenu::ShowSlotResult(int slot, bool stored) {
    // A failed write or deletion leaves the displayed slot as it was and only plays the sound.
    if (!stored) return PlaySE(MenuSound::Invalid);
    // The slot is read again from the save data, so after a deletion it shows as empty and after a
    // save it shows the new day and picture.
    _SaveMenu->SetSaveInfo(slot, Describe(GetSlot(slot)));
    // The button guide depends on whether the slot is used.
    _GuideSelection = {};
}

}  // namespace QX_Application

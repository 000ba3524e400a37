/*
 * Runs a small form in which the player enters a name and a country, working on a copy of the
 * saved profile. A notice opens first, and input reaches the form only in `ProfileControll`.
 * Leaving the form leads either to a notice that something is missing or to a question, and both
 * can lead back to editing. Only a yes to the question writes the copy into the save data and
 * names the next flow.
 */
#include "frontend/registration/flow_first_registration.h"

#include "gui/common_resources.h"
#include "gui/dialog/standard_dialogs.h"
#include "input/menu_pad.h"
#include "localisation/localize_manager_base.h"
#include "pausemenu/pause_menu_id.h"

namespace QX_Application {

using T = TLocalizeText;

void FlowFirstRegistration::InitSub() {
    // Edits go to this copy, so the save data stays as it was until the player confirms.
    _EditProfileConfigSave = SaveData()._ProfileConfig;

    _MenuFrame.Init(FrameMode::Option, PauseMenuID::GetTitle(PauseMenuID::TitleProfileSetting),
                    Scene().menuFrameTemplate, Scene().guiParent);
    _MenuFrame.SetActiveButtons(true, true);
    _MenuFrame.SetActiveReturnButton(false);
    ShowGuide(GUIProfileSettingMenu::ID_Name);
    _MenuFrame.Open();

    _ProfileMenu.Init({_EditProfileConfigSave._Name, _EditProfileConfigSave._Country},
                      PauseMenuID::GetCaption(PauseMenuID::ProfileName), GetText(T::ProfileSettingRequestNameInput),
                      PauseMenuID::GetCaption(PauseMenuID::ProfileCountry), Scene().profileNameTemplate,
                      Scene().profileCountryTemplate, _MenuFrame.GetRootProfileSettingName(),
                      _MenuFrame.GetRootProfileSettingCountry());
    _ProfileMenu.SetCursor(GUIProfileSettingMenu::ID_Name);
    _ProfileMenu.OpenMenu();

    Tell(T::DialogMesFirstRegistration, Phase::GuideDialogWait);
}

void FlowFirstRegistration::CalcSub() {
    // In `Stay`, `UpdateStaySub` calculates the parts itself, between input and evaluation.
    // Without this test they would be calculated twice in such a frame.
    if (GetStat() != Stat::Stay) CalcParts();
}

void FlowFirstRegistration::UpdateStaySub() {
    // Input goes in before the parts are calculated, and `EditProfile` reads the result after
    // that, so a press can take effect within the same frame. A dialog that ends further down lets
    // input through from the next update on.
    if (_Phase == Phase::ProfileControll) RouteInput();
    CalcParts();
    if (_ProfileMenu.GetSelectID() != _GuideSelect) ShowGuide(_ProfileMenu.GetSelectID());

    switch (_Phase) {
    case Phase::GuideDialogWait:
    case Phase::SettingRequestDialogWait:
        return AwaitMessage();
    case Phase::ProfileControll:
        return EditProfile();
    case Phase::ConfirmDialogWait:
        return AwaitConfirmation();
    case Phase::End:
        return;
    }
}

// Passes on at most one event per update: Cancel comes before Start, and Start before the
// movements in the column. Cancel goes to an open input GUI first and counts as the frame's return
// only when none is open.
void FlowFirstRegistration::RouteInput() {
    using Event = GUIProfileSettingMenu::InputEvent;
    if (menu_pad::Pressed(PadButton::Cancel)) {
        if (_ProfileMenu.IsOpenGUI()) return _ProfileMenu.SetInput(Event::Cancel);
        return _MenuFrame.SetInput(GUIMenuFrame::InputEvent::Return);
    }
    if (menu_pad::Pressed(PadButton::Start)) return _MenuFrame.SetInput(GUIMenuFrame::InputEvent::Close);
    if (const auto event = menu_pad::ReadColumn<Event>()) _ProfileMenu.SetInput(*event);
}

void FlowFirstRegistration::CalcParts() {
    _MenuFrame.Calc();
    _ProfileMenu.Calc();
}

void FlowFirstRegistration::ShowGuide(int row) {
    _GuideSelect = row;
    const bool name = row == GUIProfileSettingMenu::ID_Name;
    _MenuFrame.SetManualText(GetText(name ? T::PSetLayoutItemGuide1 : T::PSetLayoutItemGuide2));
    _MenuFrame.SetScrollText(GetText(name ? T::PSetLayoutItemExp1_1 : T::PSetLayoutItemExp2));
}

void FlowFirstRegistration::EditProfile() {
    ProfileConfigSaveData& profile = _EditProfileConfigSave;
    profile._Name = _ProfileMenu.GetInfo().Name;
    profile._Country = static_cast<std::int16_t>(_ProfileMenu.GetInfo().Country);
    // The form can be left only while no input GUI is open, so a half-made entry is never judged.
    if (_ProfileMenu.IsOpenGUI() || !(_MenuFrame.GetPressReturn() || _MenuFrame.GetPressCross())) return;

    // Both entries are required. A name without a country, for example, brings up the request and
    // then the form again.
    if (profile._Name.empty() || profile._Country == static_cast<std::int16_t>(CountryIndex::Empty)) {
        Tell(T::DialogMesRequestProfile, Phase::SettingRequestDialogWait);
    } else {
        AskToConfirm();
    }
}

void FlowFirstRegistration::Tell(int message, Phase next) {
    DialogManager::Item notice = MakeNotice(GetText(message), Scene().dialogParent, DIALOG_CLOSE);
    notice.dialogTemplate =
        CommonResources::Instance().GetTemplate<CommonResources::TemplateID::Dialog>(DisplayDirection::LandScape);
    DialogManager::Instance().OpenFromItem(notice);
    _Phase = next;
}

void FlowFirstRegistration::AskToConfirm() {
    DialogManager::Instance().OpenFromItem(
        MakeQuestion(GetText(T::DialogMesConfirmProfile), Scene().dialogParent, DIALOG_YES, DIALOG_NO));
    _Phase = Phase::ConfirmDialogWait;
}

void FlowFirstRegistration::AwaitMessage() {
    if (DialogManager::Instance().GetDialogEnd()) _Phase = Phase::ProfileControll;
}

void FlowFirstRegistration::AwaitConfirmation() {
    // The answer is empty as long as the question is undecided.
    const auto answer = DialogManager::Instance().GetAnswer();
    if (!answer) return;
    // Anything but yes returns to the form, with the entries kept in the copy.
    if (answer != DIALOG_YES) {
        _Phase = Phase::ProfileControll;
        return;
    }
    // The copy has to be in the save data before `Commit`, or the old profile would be stored.
    SaveData()._ProfileConfig = _EditProfileConfigSave;
    SaveData().Commit();
    SetNextFlow(FlowID::Title);
    _Phase = Phase::End;
}

}  // namespace QX_Application

// The page of the on-screen pad and its layout editor. The live pad is their preview, and takes no touches meanwhile.

#include "gui/frame/gui_menu_frame.h"
#include "input/input_wrapper.h"
#include "input/touch/tap_effect_manager.h"
#include "pausemenu/pages/using_virtual_pad_configuration_menu.h"
#include "pausemenu/pages/using_virtual_pad_layout_menu.h"
#include "pausemenu/pause_menu.h"

namespace QX_Application {
namespace {

using Builder = UsingVirtualPadConfigurationMenu;
using ID = PauseMenuID;

}  // namespace

void PauseMenu::OpenPadPage(Phase next) {
    // Starts from the saved record on each opening. After the layout editor this picks up the
    // layout that ReadPadLayout() has just committed.
    _EditVirtualPadConfigSave = _SaveData->_VirtualPadConfig;
    SetCaption(ID::TitleVirtualPadSetting);
    // The narrow rows leave the pad in sight on both sides.
    _MenuItems =
        Builder::CreateVirtualPadConfiguration(_Look.portrait._MenuItem, ClearList(), _EditVirtualPadConfigSave);
    _Phase = next;
}

void PauseMenu::EnterPadPage() {
    InputWrapper::Instance().SetActiveVirtualPad(true);
    // Stays off for as long as the page or its layout editor is open. Each way out must turn it on
    // again: ReadPadPage() does so on closing, and ClosePage() does it for the editor.
    InputWrapper::Instance().SetRaycastVirtualPad(false);
    ShowPad(_EditVirtualPadConfigSave);
    _Phase = Phase::VirtualPadConfiguration;
}

// Changes the live pad without saving anything, which lets previews and stored records use the
// same path.
void PauseMenu::ShowPad(const VirtualPadConfigSaveData& pad) const {
    SetVirtualPadConfig(CurrentDirection(), pad, _SaveData->_ButtonConfig);
}

void PauseMenu::PreviewPad(const VirtualPadConfigSaveData& pad) {
    // The exchange returns the old record, so the pad is updated only when something differs. The
    // argument must not be _EditVirtualPadConfigSave itself, or the comparison would miss the
    // change.
    if (std::exchange(_EditVirtualPadConfigSave, pad) != pad) ShowPad(pad);
}

void PauseMenu::HidePadForDialog() {
    InputWrapper::Instance().SetActiveVirtualPad(false);
    TapEffectManager::Instance().SetEnable(true);
}

bool PauseMenu::ReadPadPage(bool close) {
    const auto page = Builder::CalcurateVirtualPadConfiguration(Page(), _SaveData->_VirtualPadConfig,
                                                                _EditVirtualPadConfigSave, close);
    PreviewPad(page.record);
    // Saving is separate from previewing: the pad follows each change at once, but the record is
    // committed only when the page says so.
    if (page.changeSaveData) Commit(_SaveData->_VirtualPadConfig, page.record);
    if (close) {
        InputWrapper::Instance().SetRaycastVirtualPad(true);
        _MenuFrame->SetScrollViewPosition(0);
    }
    return page.initialize;
}

void PauseMenu::UpdatePad() {
    if (ReadPadPage(IsBack())) {
        Ask(TLocalizeText::DialogMesSettingReset, Phase::VirtualPadConfigurationInitializeDialogOpenWait);
        // Takes the pad off the screen while the question is open. AwaitPadRestore() brings it
        // back.
        HidePadForDialog();
    } else if (IsBack()) {
        LeaveList(Phase::VirtualPadConfigurationCloseWait);
    } else if (_MenuItems->GetFixID() == ID::VirtualPadEdit) {
        OpenPadLayout();
    }
}

void PauseMenu::AwaitPadRestore() {
    // A yes resets the rows and previews the result without committing it here. The pad becomes
    // active again after either answer.
    if (AwaitAnswer(Phase::VirtualPadConfiguration, [&] { PreviewPad(Builder::InitilizeDisplay(Page())); })) {
        InputWrapper::Instance().SetActiveVirtualPad(true);
    }
}

void PauseMenu::ReturnFromPadPage() {
    // Touches were already restored when the page was read with `close` set, so only the pad
    // itself has to go.
    InputWrapper::Instance().SetActiveVirtualPad(false);
    OpenLogSettingMenu();
}

void PauseMenu::OpenPadLayout() {
    // The OpenWait phase leaves one call of Step() before the editor is first read, and the editor
    // is created below before that can happen.
    LeaveList(Phase::VirtualPadLayoutOpenWait);
    SetCaption(ID::TitleVirtualPadLayoutSetting);
    _VirtualPadLayoutMenu = UsingVirtualPadLayoutMenu::CreateVirtualPadLayout(Templates()._VirtualPadLayoutTemplate);
}

void PauseMenu::ReadPadLayout(bool close) {
    const auto page = UsingVirtualPadLayoutMenu::CalcurateVirtualPadLayout(CurrentDirection(), *_VirtualPadLayoutMenu,
                                                                           _SaveData->_VirtualPadConfig, close);
    // Without a change to save, the live pad is left as it is.
    if (!page.changeSaveData) return;
    Commit(_SaveData->_VirtualPadConfig, page.record);
    ShowPad(page.record);
}

void PauseMenu::UpdatePadLayout() {
    // Reads the editor before deciding to leave, so its last change is kept both on Back and when
    // the editor has closed itself. It must also come before the release, as the read uses the
    // editor.
    ReadPadLayout(IsBack());
    if (!IsBack() && _VirtualPadLayoutMenu->IsOpen()) return;
    Release(_VirtualPadLayoutMenu);
    _Phase = Phase::VirtualPadLayoutCloseWait;
}

}  // namespace QX_Application

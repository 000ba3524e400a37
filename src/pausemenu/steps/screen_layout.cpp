// The presets for the game picture's placement, and the editor of the custom one.

#include "gui/frame/gui_menu_frame.h"
#include "gui/screen/gui_layout_menu.h"
#include "pausemenu/pages/using_display_pos_size_menu.h"
#include "pausemenu/pause_menu.h"

namespace QX_Application {

void PauseMenu::OpenLayoutMenu() {
    _EditDisplayConfigSave = _SaveData->_DisplayConfig;
    const DisplayDirection direction = _EditDisplayConfigSave.GetDirection();
    SetCaption(PauseMenuID::TitleLayoutSetting);
    _LayoutMenu = std::make_unique<GUILayoutMenu>();
    // The presets get the placement of the default config in the current direction, not the one
    // the player has edited.
    _LayoutMenu->Init(GetPlacement(DisplayConfigSaveData::Reset(), direction), Templates()._LayoutTemplate,
                      _MenuFrame->GetRootItems(), _EditDisplayConfigSave._IsDisplayOffScreen);
    // A layout is kept for each direction, so the cursor starts on the one that belongs to the
    // direction in use.
    _LayoutMenu->SetCursor(_EditDisplayConfigSave.GetLayout(direction));
    _LayoutMenu->OpenMenu();
    _Phase = Phase::DisplayConfigurationLayoutOpenWait;
}

/// The preset under the cursor is previewed; confirming one stores it as leaving does.
void PauseMenu::ReadLayoutMenu(bool close) {
    // On leaving, a confirmation in the same frame is passed over and the cursor decides. With the
    // cursor on preset 2 and nothing confirmed, 2 is only previewed; on Back, that same 2 is
    // stored.
    const int confirmed = close ? PauseMenuID::None : _LayoutMenu->GetFixID();
    const int preset = confirmed != PauseMenuID::None ? confirmed : _LayoutMenu->GetSelectID();
    DisplayConfigSaveData display = _EditDisplayConfigSave;
    // Without a preset the copy stays equal to the edit copy, and PreviewScreen then has nothing
    // to apply.
    if (preset != PauseMenuID::None) display.SetLayout(display.GetDirection(), static_cast<std::int16_t>(preset));
    PreviewScreen(display);
    if (close || confirmed != PauseMenuID::None) Commit(_SaveData->_DisplayConfig, display);
}

void PauseMenu::UpdateLayout() {
    ReadLayoutMenu(IsBack());
    // Confirming an ordinary preset keeps the menu open, while the custom one leads on to the
    // position editor. GetFixID was already read in ReadLayoutMenu and has to give the same answer
    // here.
    if (!IsBack() && !DisplayLayout::IsCustom(_LayoutMenu->GetFixID())) return;
    Release(_LayoutMenu);
    _Phase =
        IsBack() ? Phase::DisplayConfigurationLayoutnCloseWait : Phase::DisplayConfigurationLayoutnCloseToPossitionWait;
}

void PauseMenu::OpenPositionSize() {
    // ReadLayoutMenu has committed the custom preset by now, so the stored record is the right
    // starting point.
    _EditDisplayConfigSave = _SaveData->_DisplayConfig;
    SetCaption(PauseMenuID::TitleCustomSetting);
    _DisplayPosSizeMenu =
        UsingDisplayPosSizeMenu::CreateDisplayMenu(Templates()._DisplayPosSizeTemplate, _MenuFrame->GetRootItems(),
                                                   _EditDisplayConfigSave, UsingDisplayPosSizeMenu::Mode::Position);
    _Phase = Phase::DisplayConfigurationPositionSizeOpenWait;
}

void PauseMenu::ReadPositionSize(bool close) {
    const auto page = UsingDisplayPosSizeMenu::CalcuratedisplayPosSizeConfiguration(*_DisplayPosSizeMenu,
                                                                                    _SaveData->_DisplayConfig, close);
    // Only position and size are applied again, not the whole display config as in PreviewScreen.
    if (std::exchange(_EditDisplayConfigSave, page.record) != page.record) SetDisplayPosSize(*_GameScreen, page.record);
    if (page.changeSaveData) Commit(_SaveData->_DisplayConfig, page.record);
}

void PauseMenu::UpdatePositionSize() {
    ReadPositionSize(IsBack());
    // The editor can also close by itself, without Back. Its values were read just above, so the
    // last ones are kept in both cases.
    if (!IsBack() && _DisplayPosSizeMenu->IsOpen()) return;
    Release(_DisplayPosSizeMenu);
    _Phase = Phase::DisplayConfigurationPositionSizeCloseWait;
}

}  // namespace QX_Application

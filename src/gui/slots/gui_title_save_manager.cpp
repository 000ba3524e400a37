/*
 * Joins a window frame and a save menu so that they open, update and close as one. The frame is
 * initialised first because the menu is built under its GetRootItems node.
 */
#include "gui/slots/gui_title_save_manager.h"

namespace QX_Framework {

void GUITitleSaveManager::Init(std::string_view menuTitle, engine::Node& rootMenuFrame,
                               const engine::Template<GUIMenuFrameItem>& menuFrameTemplate, std::string_view modeName,
                               std::span<const SaveMenuInfo> saveData,
                               const GUISaveMenu::SlotTemplate& saveSlotTemplate,
                               const GUISaveMenu::ModeTitleTemplate& saveTitleTemplate) {
    GUIMenuFrame::Init(FrameMode::Option, menuTitle, menuFrameTemplate, rootMenuFrame);
    _SaveMenu.Init(modeName, saveData, saveSlotTemplate, saveTitleTemplate, GetRootItems());
    SetPlaySEOpen(false);
    // Ends construction in the closed state, so the owner has to call Open.
    Close();
}

void GUITitleSaveManager::Open() {
    GUIMenuFrame::Open();
    _SaveMenu.OpenMenu();
}

void GUITitleSaveManager::Close() {
    // Closing and Term both run in the reverse of the opening order: the menu inside first, then
    // the frame that holds it.
    _SaveMenu.CloseMenu();
    GUIMenuFrame::Close();
}

void GUITitleSaveManager::Calc() {
    GUIMenuFrame::Calc();
    _SaveMenu.Calc();
}

void GUITitleSaveManager::Term() {
    _SaveMenu.Term();
    GUIMenuFrame::Term();
}

}  // namespace QX_Framework

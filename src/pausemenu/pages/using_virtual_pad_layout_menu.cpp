/*
 * Opens the pad layout editor and turns its current state back into a settings record. The caller
 * keeps the editor that the first function returns and passes it to the second in order to read
 * it. Each reading works on a copy, so the caller's record stays as it was.
 */
#include "pausemenu/pages/using_virtual_pad_layout_menu.h"

namespace QX_Application {

std::unique_ptr<GUIPadLayoutMenu> UsingVirtualPadLayoutMenu::CreateVirtualPadLayout(
    const GUIPadLayoutMenuItem& menuItem) {
    auto editor = std::make_unique<GUIPadLayoutMenu>();
    editor->Init(menuItem);
    editor->Open();
    return editor;
}

PageState<VirtualPadConfigSaveData> UsingVirtualPadLayoutMenu::CalcurateVirtualPadLayout(
    DisplayDirection direction, const GUIPadLayoutMenu& virtualPadLayoutMenu,
    const VirtualPadConfigSaveData& virtualPadConfig, bool close) {
    // The page ends when the caller asks for it or when the editor is no longer open.
    return {CreateDisplaySaveData(direction, virtualPadLayoutMenu, virtualPadConfig), virtualPadConfig,
            close || !virtualPadLayoutMenu.IsOpen()};
}

VirtualPadConfigSaveData UsingVirtualPadLayoutMenu::CreateDisplaySaveData(DisplayDirection direction,
                                                                          const GUIPadLayoutMenu& virtualPadLayoutMenu,
                                                                          VirtualPadConfigSaveData virtualPadConfig) {
    // The record came by value, so this changes a copy. The other settings in it pass through as
    // they were.
    virtualPadConfig.SetPadLayoutInfo(direction, virtualPadLayoutMenu.GetInfo());
    return virtualPadConfig;
}

}  // namespace QX_Application

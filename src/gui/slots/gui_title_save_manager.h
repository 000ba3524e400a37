#pragma once

#include <span>
#include <string_view>

#include "gui/frame/gui_menu_frame.h"
#include "gui/slots/gui_save_menu.h"

namespace QX_Framework {

/// The title screen's load window: a window frame that holds a `GUISaveMenu`. It is built closed.
class GUITitleSaveManager : public GUIMenuFrame {
public:
    using SaveMenuInfo = GUISaveMenu::SaveMenuInfo;

    void Init(std::string_view menuTitle, engine::Node& rootMenuFrame,
              const engine::Template<GUIMenuFrameItem>& menuFrameTemplate, std::string_view modeName,
              std::span<const SaveMenuInfo> saveData, const GUISaveMenu::SlotTemplate& saveSlotTemplate,
              const GUISaveMenu::ModeTitleTemplate& saveTitleTemplate);

    // These do the frame's part too. The window is never held as a mere frame.
    // NOLINTBEGIN(bugprone-derived-method-shadowing-base-method)
    void Open();
    void Close();
    void Calc();
    void Term();
    // NOLINTEND(bugprone-derived-method-shadowing-base-method)

    void SetInputSave(GUISaveMenu::InputEvent input) { _SaveMenu.SetInput(input); }
    void SetCursor(int cursor) { _SaveMenu.SetCursor(cursor); }
    void SetSaveInfo(int index, const SaveMenuInfo& info) { _SaveMenu.SetSaveInfo(index, info); }
    void SetActiveDeleteButton(bool active) { _SaveMenu.SetActiveDeleteButton(active); }
    int GetFix() const { return _SaveMenu.GetFixID(); }
    int GetSelectID() const { return _SaveMenu.GetSelectID(); }
    int GetDeleteIndex() const { return _SaveMenu.GetDeleteIndex(); }

private:
    GUISaveMenu _SaveMenu;
};

}  // namespace QX_Framework

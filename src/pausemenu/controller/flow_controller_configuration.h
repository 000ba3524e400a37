#pragma once

#include <functional>
#include <memory>

#include "gui/frame/gui_menu_frame.h"
#include "pausemenu/controller/gui_controller_editor_menu.h"
#include "pausemenu/controller/using_controller_configuration_menu.h"

namespace QX_Application {

/// The controller set-up: the list of controllers, the slot and player of one of them, its capture and its trial.
///
/// It edits a record of its own and stores nothing. The owner calls `Process` in every frame, and whenever `IsEndEdit`
/// or `IsEndMenu` holds after it, stores that record and hands it to the input model.
class FlowControllerConfiguration {
public:
    enum class Phase {
        ListOpen,
        ListStay,
        ListClose,
        NotFoundDialogWait,
        ConfigurationOpen,
        ConfigurationStay,
        ConfigurationClose,
        ResetConfirmDialogOpenWait,
        SlotEmptyDialogOpenWait,
        EditorOpen,
        StartEditorDialogOpenWait,
        EditorStay,
        EndEditorConfirmDialogOpenWait,
        RestartEditorConfirmDialogOpenWait,
        EditorClose,
        ConfirmOpen,
        ConfirmStay,
        ConfirmClose,
        PlayerSlotEmptyDialogOpenWait,
        End,
    };

    static constexpr int DIALOG_YES = 0;
    static constexpr int DIALOG_NO = 1;

    /// It is told the text id of each explanation line.
    void SetOnChangedSelectItemId(std::function<void(int)> callback) { _OnChangedSelectItemId = std::move(callback); }
    /// Opens the list. The templates are those of the current orientation.
    void Init(const ControllerConfigSaveData& controllerConfig,
              const engine::Template<GUIMenuFrameItem>& menuFrameTemplate, engine::Node& menuFrameRoot,
              engine::Node& dialogRoot, engine::Template<GUISingleMenuItem> menuItemSingleTemplate,
              engine::Template<GUIMultiMenuItem> menuItemMultiTemplate,
              engine::Template<GuiControllerEditorMenuItem> controllerSettingsFrameTemplate);
    void Process();
    void Term();

    bool IsEndMenu() const { return _Phase == Phase::End; }
    /// The last `Process` has changed the record.
    bool IsEndEdit() const { return _UpdateSaveData; }
    const ControllerConfigSaveData& GetControllerConfigSaveData() const { return _ControllerConfig; }

private:
    void MenuItemInput();
    void Step();
    bool IsLeaving() const { return _MenuFrame.GetPressReturn() || _MenuFrame.GetPressCross(); }
    void Explain(int textId);
    void ExplainItem(int itemId);
    /// Ends the open menu or editor.
    void CloseTo(Phase next);

    void OpenListMenu(bool setTitle);
    void UpdateList();
    void UpdateNotFound();
    bool IsEmptySlotPlayers() const;

    void OpenConfigurationMenu(int cursorItemId);
    void UpdateConfiguration();
    void UpdateSaveData();
    void LeaveConfigurationFor(Phase next);

    void OpenControllerSettingsMenu(GuiControllerEditorMenu::Mode mode);
    void StartCapture();
    void UpdateEditor();
    void KeepCapture();
    void UpdateConfirm();

    /// Opens the dialog that is waited for in that phase, and enters it.
    void OpenDialog(Phase wait);
    /// Close counts as yes.
    static void AwaitAnswer(const std::function<void()>& onYes, const std::function<void()>& onNo = {});

    Phase _Phase = Phase::ListOpen;
    ControllerConfigSaveData _ControllerConfig;
    GUIMenuFrame _MenuFrame;
    /// The list or the slot/player menu.
    std::unique_ptr<GUIOptionMenu> _MenuItem;
    std::unique_ptr<GuiControllerEditorMenu> _ControllerSettingsMenu;
    engine::Handle<engine::Node> _DialogRoot;
    engine::Template<GUISingleMenuItem> _MenuItemSingleTemplate;
    engine::Template<GUIMultiMenuItem> _MenuItemMultiTemplate;
    engine::Template<GuiControllerEditorMenuItem> _ControllerSettingsFrameTemplate;
    /// The list's rows, kept while it is closed.
    GUIMultiMenu::InfoMulti _ControllerListInfo;
    /// The row and the slot of the controller that is being set up.
    int _EditListIndex = 0;
    int _EditSlotId = 0;
    /// The item whose explanation is shown.
    int _SelectItemId = 0;
    bool _UpdateSaveData = false;
    std::function<void(int)> _OnChangedSelectItemId;
};

}  // namespace QX_Application

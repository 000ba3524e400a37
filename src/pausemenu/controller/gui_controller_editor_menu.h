#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gui/button/animation_controller.h"
#include "input/pad/virtual_controller.h"
#include "pausemenu/controller/controller_sampler.h"
#include "pausemenu/controller/gui_controller_editor_menu_item.h"

namespace QX_Application {

/// The screen that learns one physical controller: it asks for each control in turn, and then shows on a small copy of
/// the on-screen pad what the controller does. It reads the joystick itself, not the input model.
///
/// `Init`, `OpenMenu`, for a capture `StartEdit`, `Calc` in every frame, `CloseMenu`, `Term`.
class GuiControllerEditorMenu {
public:
    /// `Confirm` only tries out a configuration.
    enum class Mode { Editor, Confirm };
    enum class Phase { WaitEdit, EditStart, EditIdle, EditNext, EditSkip, Confirm, End };
    using EditFlow = ControllerEditFlow;
    /// By `EditFlow`.
    using Prompts = std::array<std::string, static_cast<std::size_t>(EditFlow::End)>;

    /// The id of the Next button.
    static constexpr int DIALOG_SKIP = 0;

    void Init(Mode mode, VirtualControllerConfig config, Prompts dialogTextLabels, std::string dialogSkipTextLabel,
              std::string_view buttonLabel, const engine::Template<GuiControllerEditorMenuItem>& menuItem,
              engine::Node& rootObject);
    void Calc();
    void Term();

    void OpenMenu() { SetOpen(true); }
    void CloseMenu() { SetOpen(false); }
    bool IsOpen() const { return _IsOpen; }

    /// The next `Calc` discards the configuration and asks for the first control.
    void StartEdit() { _Phase = Phase::EditStart; }
    bool IsEndEdit() const { return _Phase == Phase::Confirm; }
    /// The configuration, as far as it has been captured.
    const VirtualControllerConfig& GetInfo() const { return _VirtualConfig; }
    void SetDialogCursor(int cursor) { _AnimationController.SetCursor(cursor, false); }

    // A developer's view of the raw controller

    /// Attaches the view, showing the resting values of the axes.
    void SetText(engine::Text& text);
    /// Adds the axes that have been captured to what `UpdateLog` shows.
    void SetAxisIdTextLabel();
    /// Shows what the controller reports now.
    void UpdateLog();

private:
    /// The controller is being captured, so only a pointer reaches the Next button.
    class ControllerEditorAnimationController : public AnimationController {
    protected:
        void MoveCursor(InputEvent /*inputEvent*/) override {}
    };

    void SetOpen(bool open);
    void CreatePreview();
    Joystick GetJoystick() const { return {_VirtualConfig.JoystickIndex}; }

    void BeginCapture();
    void AwaitControl();
    bool Capture();
    void GoToNext();
    void Skip();
    void Ask(EditFlow step, bool offerNext);
    void ShowConfirmView();

    Phase _Phase = Phase::WaitEdit;
    EditFlow _EditFlow = EditFlow::Start;
    VirtualControllerConfig _VirtualConfig;
    engine::Handle<GuiControllerEditorMenuItem> _MenuItem;
    ControllerEditorAnimationController _AnimationController;
    engine::Handle<engine::Node> _RootObject;
    VirtualController _VirtualController;
    Prompts _DialogTextLabels;
    std::string _DialogSkipTextLabel;
    ControllerSampler _Sampler;
    bool _IsOpen = false;

    engine::Handle<engine::Text> _Text;
    std::string _DefaultValueTextLabel;
    std::string _AxisIdTextLabel;
    /// The frames in which several buttons were held.
    int _FrameCount = 0;
};

}  // namespace QX_Application

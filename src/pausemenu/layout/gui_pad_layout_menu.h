#pragma once

#include <array>
#include <vector>

#include "framework/screen_wrapper.h"
#include "input/input_wrapper.h"
#include "pausemenu/layout/gui_pad_layout_menu_item.h"

namespace QX_Application {

/// Lets the player drag the controls of the on-screen pad about and resize them by a handle.
///
/// It edits the live pad, which keeps the result after `Term`; storing `GetInfo` is the owner's job. Call `Init`,
/// `Open`, then `Calc` in every frame, and `Term` once. Positions are pixels.
class GUIPadLayoutMenu : public engine::Tracked {
public:
    static constexpr float SizeMin = 0.5F;
    static constexpr float SizeMax = 1.5F;

    ~GUIPadLayoutMenu();

    /// Starts from the pad as it lies now, shows its hidden buttons too, and ends closed.
    void Init(const GUIPadLayoutMenuItem& menuItem);
    /// Hides the buttons that were hidden before `Init`.
    void Term();
    void Open();
    void Close();
    void Calc();

    bool IsOpen() const { return _IsOpen; }
    /// For the display direction that was current at `Init`.
    const PadLayoutInfo& GetInfo() const { return _Layout; }
    /// The next `Calc` closes the editor, and no later one edits.
    void SetInputBack() { _IsInputBack = true; }

private:
    enum class State { Idle, EditPosition, EditScale };

    static constexpr std::array VisbleChangeSupportButtons{PadButton::A,  PadButton::B,  PadButton::X,  PadButton::Y,
                                                           PadButton::L1, PadButton::L2, PadButton::R1, PadButton::R2};

    void AddRectImage(VirtualButtonID id, const GUIPadLayoutMenuItem& menuItem);
    void AddScaleCursor(const GUIPadLayoutMenuItem& menuItem);
    void SetOpen(bool open);

    void PressRectImage(const RectImage& rect);
    void ReleaseRectImage(const RectImage& rect);
    void ExitRectImage(const RectImage& rect);
    void PressScaleCursor();
    void ReleaseScaleCursor() { _IsPressScaleCursor = false; }

    void StartDrag();
    void CalcEditPosition();
    void CalcEditScale();
    void MoveButton();
    void ScaleButton();
    bool IsOverlap(const engine::Rect& candidate) const;

    engine::Node& ButtonNode(VirtualButtonID id) const;
    engine::Rect GetButtonRect(VirtualButtonID id, engine::Vec2 center, float scale) const;
    /// Those of all controls but the selected one.
    std::vector<engine::Rect> GetOtherRects() const;
    void FollowPad();

    DisplayDirection _Direction = DisplayDirection::LandScape;
    State _State = State::Idle;
    engine::Handle<VirtualButton> _VirtualButton;
    PadLayoutInfo _Layout;
    engine::Vec2 _PositionTouchStart{0};  // from the centre of what is dragged to the finger
    engine::Vec2 _MoveVector{0};          // where the finger alone would have put the control
    VirtualButtonID _CurrentButtonId = VirtualButtonID::None;
    bool _IsPressScaleCursor = false;
    bool _IsPressRectImage = false;
    /// The finger has left the control, which then waits until the finger points at a free place.
    bool _IsExitRectImage = false;
    bool _IsInputBack = false;
    bool _IsOpen = false;
    float _ScreenRate = 1;  // pixels to a layout unit
    /// Empty for a control that the pad does not show.
    PerId<VirtualButtonID, engine::Handle<RectImage>> _RectImages{};
    engine::Handle<ScaleCursor> _ScaleCursor;
    engine::Handle<PadLayoutCanvas> _Canvas;
    engine::Color _NormalColor;
    engine::Color _SelectedColor;
    PerId<PadButton, bool> _VisbleChangeSupportButtonFlgs{};
};

}  // namespace QX_Application

#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "input/input_ids.h"
#include "input/pad_layout_info.h"
#include "input/virtual_controller_config.h"

namespace QX_Framework {

class VirtualButton;
class VirtualController;
class VirtualControllerManager;

/// The one input model: four pads and five touch slots, read once a frame by `Calculate` and then polled.
///
/// While the lock is set, a getter whose `authority` shares no bit with it sees nothing pressed and every touch ended.
/// The lock only masks reads. Everything but the lock and `Terminate` needs `Initialize` to have run.
class InputWrapper {
public:
    using PadButton = QX_Framework::PadButton;
    using PadAxis = QX_Framework::PadAxis;
    using PadID = QX_Framework::PadID;
    using TouchPhase = QX_Framework::TouchPhase;
    using VirtualPadType = QX_Framework::VirtualPadType;

    class ButtonState;
    class Controller;
    class ControllerManager;
    class TouchScreen;
    struct TouchState;

    static constexpr int InputGetAuthorityDefault = 0;
    static constexpr int InputGetAuthoritySystemDialog = 1;

    static InputWrapper& Instance();
    InputWrapper();
    ~InputWrapper();

    void Initialize();
    void Terminate();
    void Calculate();
    void SetGetInputLock(int authority) { _GetInputLock = authority; }
    bool IsLockedOut(int authority = InputGetAuthorityDefault) const;

    bool GetPress(PadID id, PadButton btn, int authority = InputGetAuthorityDefault) const;
    bool GetRelease(PadID id, PadButton btn, int authority = InputGetAuthorityDefault) const;
    /// On the first frame, after 0.6 s of holding and then every 0.1 s.
    bool GetRepeat(PadID id, PadButton btn, int authority = InputGetAuthorityDefault) const;
    /// On the first frame of a press.
    bool GetDown(PadID id, PadButton btn, int authority = InputGetAuthorityDefault) const;
    bool GetRapid(PadID id, PadButton btn, int authority = InputGetAuthorityDefault) const;
    /// On the first frame and between the rapid-fire pulses.
    bool GetRapidPress(PadID id, PadButton btn, int authority = InputGetAuthorityDefault) const;
    /// Pulses in 60 frames.
    void SetRapidSpeed(PadID id, PadButton btn, int speed);
    engine::Vec2 GetAxis(PadID id, PadButton btn) const;

    /// A direction's edges and repeats come one frame after it is first seen held or let go.
    bool GetPressDirection(PadID id, PadAxis axis, int authority = InputGetAuthorityDefault) const;
    bool GetReleaseDirection(PadID id, PadAxis axis, int authority = InputGetAuthorityDefault) const;
    bool GetRepeatDirection(PadID id, PadAxis axis, int authority = InputGetAuthorityDefault) const;
    bool GetDownDirection(PadID id, PadAxis axis, int authority = InputGetAuthorityDefault) const;

    /// The device's Back key, which the lock does not hide.
    bool GetPressBackButton() const;
    bool GetDownBackButton() const;

    /// Some touch began in this frame.
    bool GetTouchScreen(int authority = InputGetAuthorityDefault) const;
    bool GetTouchStart(int index, int authority = InputGetAuthorityDefault) const;
    bool GetTouch(int index, int authority = InputGetAuthorityDefault) const;
    bool GetTouchEnd(int index, int authority = InputGetAuthorityDefault) const;
    bool IsTouchAny() const;
    /// In pixels; it stays after the touch has ended.
    engine::Vec2 GetTouchPosition(int index) const;

    /// A physical controller is matched to the pad. It drives the pad only while `SetEnableBluetoothPad` allows it.
    bool IsConnectedPad(PadID id) const;
    void SetEnableBluetoothPad(bool enabled);
    bool GetEnableBluetoothPad() const;
    /// The controllers are matched afresh in the next step.
    void SetVirtualControllerConfig(const VirtualControllerConfigs& configs);

    // The on-screen pad is pad 1's, whatever id these are given.

    /// Showing the pad also turns it to the current display direction.
    void SetActiveVirtualPad(bool active);
    bool IsActiveVirtualPad() const;
    void SetTypeVirtualPad(VirtualPadType type);
    void SetScaleVirtualPad(float value);
    void SetAlphaVirtualPad(float value);
    void SetRaycastVirtualPad(bool enable);
    /// With `useOffset` the stick's centre is where the finger came down.
    void SetStickTypeVirtualPad(bool useOffset);
    void SetPadLayout(const PadLayoutInfo& padLayout);
    void SetButtonVisibleVirtualPad(PadButton button, bool visible);
    bool IsButtonVisibleVirtualPad(PadButton button) const;
    /// Forces the pressed look, or releases it.
    void SetButtonDisplayVirtualPad(PadID id, PadButton button, bool isPress);
    /// How far the stick may point off a direction and still hold it, in degrees.
    void SetStickAngleVirtualPad(PadID id, float stickAngle);
    /// The deflection, from 0 to 1, up to which the stick holds no direction.
    void SetStickLengthMinVirtualPad(PadID id, float stickLengthMin);
    void ResetStatesVirtualPad(PadID id);
    /// The live on-screen pad, for the layout editor. It is replaced when the pad is rebuilt.
    VirtualButton& GetVirtualButton() const;

private:
    VirtualControllerManager& Manager() const;
    VirtualController& Pad1() const;

    std::unique_ptr<VirtualControllerManager> _Manager;
    int _GetInputLock = 0;
};

}  // namespace QX_Framework

/*
 * Gives the game one polled view of its pads and touches, all kept by a manager that Initialize
 * creates and Calculate advances. The button getters read the state of the last step and change
 * nothing, so repeated calls in a frame agree. Getters that take an authority check the lock
 * first; the others ignore it. The on-screen pad's settings go to pad 1. A call that needs the
 * manager before Initialize throws.
 */
#include "input/input_wrapper.h"

#include "engine/base/fatal_error.h"
#include "engine/base/run_local.h"
#include "input/pad/virtual_controller_manager.h"

namespace QX_Framework {

InputWrapper& InputWrapper::Instance() {
    return engine::RunLocal<InputWrapper>();
}

// Defined here because the header only declares the manager's class, and destroying the pointer
// needs the whole type.
InputWrapper::InputWrapper() = default;
InputWrapper::~InputWrapper() = default;

void InputWrapper::Initialize() {
    // A second call replaces the manager, so rapid-fire speeds set on the old pads must be set
    // again.
    _Manager = std::make_unique<VirtualControllerManager>();
    _Manager->Init();
}

void InputWrapper::Terminate() {
    // The manager itself stays in place, so later reads do not throw for want of one.
    if (_Manager) _Manager->Term();
}

// Run this once a frame: a second run would end the one-step edges before they were polled and
// count an extra rapid-fire frame.
void InputWrapper::Calculate() {
    Manager().Calc();
}

bool InputWrapper::IsLockedOut(int authority) const {
    // With lock 1, authority 0 shares no bit and is shut out, while 1 or 3 passes. A lock of 0
    // shuts out nobody.
    return _GetInputLock != 0 && (authority & _GetInputLock) == 0;
}

bool InputWrapper::GetPress(PadID id, PadButton btn, int authority) const {
    return !IsLockedOut(authority) && Manager().GetButton(id, btn).IsPress();
}

// An edge lasts one step. If the lock hides it then, it is not delivered after the lock is lifted.
bool InputWrapper::GetRelease(PadID id, PadButton btn, int authority) const {
    return !IsLockedOut(authority) && Manager().GetButton(id, btn).IsRelease();
}

bool InputWrapper::GetRepeat(PadID id, PadButton btn, int authority) const {
    return !IsLockedOut(authority) && Manager().GetButton(id, btn).IsRepeat();
}

// A button held while the lock is lifted gives GetPress at once, but no GetDown until it is
// pressed anew.
bool InputWrapper::GetDown(PadID id, PadButton btn, int authority) const {
    return !IsLockedOut(authority) && Manager().GetButton(id, btn).IsDown();
}

bool InputWrapper::GetRapid(PadID id, PadButton btn, int authority) const {
    return !IsLockedOut(authority) && Manager().GetButton(id, btn).IsRapid();
}

bool InputWrapper::GetRapidPress(PadID id, PadButton btn, int authority) const {
    return !IsLockedOut(authority) && Manager().GetButton(id, btn).IsRapidPress();
}

void InputWrapper::SetRapidSpeed(PadID id, PadButton btn, int speed) {
    Manager().SetRapidSpeed(id, btn, speed);
}

// No authority is taken, so the deflection stays readable under a lock.
engine::Vec2 InputWrapper::GetAxis(PadID id, PadButton btn) const {
    return Manager().GetButton(id, btn).Position();
}

bool InputWrapper::GetPressDirection(PadID id, PadAxis axis, int authority) const {
    return !IsLockedOut(authority) && Manager().GetDirection(id, axis).IsPress();
}

bool InputWrapper::GetReleaseDirection(PadID id, PadAxis axis, int authority) const {
    return !IsLockedOut(authority) && Manager().GetDirection(id, axis).IsRelease();
}

bool InputWrapper::GetRepeatDirection(PadID id, PadAxis axis, int authority) const {
    return !IsLockedOut(authority) && Manager().GetDirection(id, axis).IsRepeat();
}

bool InputWrapper::GetDownDirection(PadID id, PadAxis axis, int authority) const {
    return !IsLockedOut(authority) && Manager().GetDirection(id, axis).IsDown();
}

bool InputWrapper::GetPressBackButton() const {
    return Pad1().GetPressBackButton();
}

bool InputWrapper::GetDownBackButton() const {
    return Pad1().GetDownBackButton();
}

bool InputWrapper::GetTouchScreen(int authority) const {
    return !IsLockedOut(authority) && Manager().CountTouches(TouchPhase::Start) > 0;
}

bool InputWrapper::GetTouchStart(int index, int authority) const {
    return !IsLockedOut(authority) && Manager().GetTouch(index).phase == TouchPhase::Start;
}

// A touch has one phase at a time, so this is still false on the frame in which GetTouchStart is
// true.
bool InputWrapper::GetTouch(int index, int authority) const {
    return !IsLockedOut(authority) && Manager().GetTouch(index).phase == TouchPhase::Down;
}

// Unlike the other getters this one answers true when locked out, so code that waits for the
// finger to lift does not hang on a lock.
bool InputWrapper::GetTouchEnd(int index, int authority) const {
    return IsLockedOut(authority) || Manager().GetTouch(index).phase == TouchPhase::End;
}

// Slots in the Start, Down and End phases all count: with five slots, four at None give 4 < 5, so
// true.
bool InputWrapper::IsTouchAny() const {
    return Manager().CountTouches(TouchPhase::None) < TouchScreen::TouchMax;
}

engine::Vec2 InputWrapper::GetTouchPosition(int index) const {
    return Manager().GetTouch(index).position;
}

bool InputWrapper::IsConnectedPad(PadID id) const {
    return Manager().IsConnectedPad(id);
}

void InputWrapper::SetEnableBluetoothPad(bool enabled) {
    VirtualControllerManager::EnableBluetoothPad() = enabled;
}

bool InputWrapper::GetEnableBluetoothPad() const {
    return VirtualControllerManager::EnableBluetoothPad();
}

void InputWrapper::SetVirtualControllerConfig(const VirtualControllerConfigs& configs) {
    Manager().SetControllerConfig(configs);
}

void InputWrapper::SetActiveVirtualPad(bool active) {
    Pad1().SetActiveVirtualPad(active);
}

bool InputWrapper::IsActiveVirtualPad() const {
    return Pad1().IsActiveVirtualPad();
}

void InputWrapper::SetTypeVirtualPad(VirtualPadType type) {
    Pad1().SetType(type);
}

void InputWrapper::SetScaleVirtualPad(float value) {
    Pad1().SetScale(value);
}

void InputWrapper::SetAlphaVirtualPad(float value) {
    Pad1().SetAlpha(value);
}

void InputWrapper::SetRaycastVirtualPad(bool enable) {
    Pad1().SetRaycast(enable);
}

void InputWrapper::SetStickTypeVirtualPad(bool useOffset) {
    Pad1().SetStickType(useOffset);
}

void InputWrapper::SetPadLayout(const PadLayoutInfo& padLayout) {
    Pad1().SetPadLayout(padLayout);
}

void InputWrapper::SetButtonVisibleVirtualPad(PadButton button, bool visible) {
    Pad1().SetButtonVisible(button, visible);
}

bool InputWrapper::IsButtonVisibleVirtualPad(PadButton button) const {
    return Pad1().IsButtonVisible(button);
}

void InputWrapper::SetButtonDisplayVirtualPad(PadID, PadButton button, bool isPress) {
    Pad1().SetButtonDisplay(button, isPress);
}

void InputWrapper::SetStickAngleVirtualPad(PadID, float stickAngle) {
    Pad1().SetStickAngle(stickAngle);
}

void InputWrapper::SetStickLengthMinVirtualPad(PadID, float stickLengthMin) {
    Pad1().SetStickLengthMin(stickLengthMin);
}

// ResetInput clears only the states that the getters read, so the on-screen controls need their
// own reset.
void InputWrapper::ResetStatesVirtualPad(PadID) {
    Pad1().ResetInput();
    Pad1().ResetVirtualInput();
}

VirtualButton& InputWrapper::GetVirtualButton() const {
    return Pad1().GetVirtualButton();
}

// Const getters and setters can share this, because constness does not reach through the pointer.
VirtualControllerManager& InputWrapper::Manager() const {
    if (!_Manager) throw engine::FatalError("Input is used before it is initialised");
    return *_Manager;
}

VirtualController& InputWrapper::Pad1() const {
    return Manager().Pad(PadID::Pad1);
}

}  // namespace QX_Framework

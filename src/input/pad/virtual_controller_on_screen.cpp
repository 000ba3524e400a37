/*
 * Builds the on-screen pad, keeps its settings and turns its touches into pad buttons. The
 * settings are stored in the controller and applied to the live pad if there is one, so they can
 * be set before it exists and survive a rebuild. A change of type, or a display direction found to
 * have changed, replaces the whole pad with one from the matching template. On each step, the
 * stick's position also supplies the four directional buttons.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/fatal_error.h"
#include "engine/scene/resources.h"
#include "input/pad/virtual_button.h"
#include "input/pad/virtual_controller.h"
#include "input/pad/virtual_pad_list.h"

namespace QX_Framework {
namespace {

constexpr float DegreesPerRadian = 57.29578F;

/// The directions come from the stick alone.
constexpr PadButton TouchedButtons[] = {
    PadButton::A,       PadButton::B,    PadButton::X,      PadButton::Y,     PadButton::L1,
    PadButton::L2,      PadButton::R1,   PadButton::R2,     PadButton::Start, PadButton::Select,
    PadButton::Service, PadButton::Test, PadButton::StickL,
};

// Builds the list below the persistent root, where it stays until `DestroyVirtualPad` removes it.
VirtualPadList& LoadVirtualPadList() {
    const auto list = engine::LoadResource<VirtualPadList>(VirtualPadList::ResourceName);
    if (!list) throw engine::FatalError("The on-screen pad is missing from this build.");
    return list(engine::GetPersistentRoot());
}

engine::Vec2 DebugStick(const VirtualButton& pad) {
    // Up wins if both are pressed.
    if (pad.IsPress(VirtualButtonID::DebugUp)) return {0, 1};
    return {0, pad.IsPress(VirtualButtonID::DebugDown) ? -1 : 0};
}

}  // namespace

void VirtualController::SetActiveVirtualPad(bool active) {
    // Setting the same value again must not drop what the fingers are holding.
    if (active == _IsActivePad) return;
    _IsActivePad = active;
    // The display may have turned while the pad was hidden. The check on `_VirtualButton` keeps a
    // controller without a pad from building one here.
    if (active && _VirtualButton) FollowDisplayDirection();
    // Otherwise a control held at the moment of the switch would stay pressed.
    ResetVirtualInput();
    ApplySettings();
}

bool VirtualController::IsActiveVirtualPad() const {
    return _VirtualButton && _VirtualButton->Root().IsActive();
}

void VirtualController::SetType(VirtualPadType type) {
    // The type is stored even when there is no pad yet, and the first build then uses it.
    if (std::exchange(_Type, type) != type && _VirtualButton) InstantiateVirtualPad();
}

void VirtualController::SetScale(float value) {
    _Scale = value;
    ApplySettings();
}

void VirtualController::SetAlpha(float value) {
    _Alpha = value;
    ApplySettings();
}

void VirtualController::SetRaycast(bool enable) {
    _EnableRaycast = enable;
    ApplySettings();
}

void VirtualController::SetStickType(bool useOffset) {
    _UseStickOffset = useOffset;
    ApplySettings();
}

void VirtualController::SetPadLayout(const PadLayoutInfo& padLayout) {
    // An equal layout is not applied again, so it does not undo moves made directly on the live
    // controls.
    if (padLayout == _PadLayout) return;
    _PadLayout = padLayout;
    if (_VirtualButton) _VirtualButton->SetLayout(_PadLayout);
}

void VirtualController::SetButtonVisible(PadButton button, bool visible) {
    _HiddenButtons[button] = !visible;
    ApplySettings();
}

void VirtualController::SetButtonDisplay(PadButton button, bool isPress) {
    const VirtualButtonID id = VirtualButton::PadButtonToVirtualButtonID(button);
    // Buttons without a control are skipped, as `None` has no control to look up.
    if (_VirtualButton && id != VirtualButtonID::None) _VirtualButton->Button(id).SetPressDisplay(isPress);
}

void VirtualController::SetStickValue(engine::Vec2 value) {
    if (_VirtualButton) _VirtualButton->SetStickPosition(value);
}

void VirtualController::ResetVirtualInput() {
    ReleaseButtons();
    if (_VirtualButton) _VirtualButton->ResetValues();
}

// Call this only while the pad exists, between its building and `DestroyVirtualPad`.
VirtualButton& VirtualController::GetVirtualButton() const {
    return *_VirtualButton;
}

void VirtualController::InputVirtualButton() {
    if (!IsActiveVirtualPad()) return;
    VirtualButton& pad = *_VirtualButton;
    // The stick has to be moved first, since the directions and the position below are read from
    // it.
    pad.Calc();

    for (const PadButton button : TouchedButtons) {
        _Buttons[button].SetPress(pad.IsPress(VirtualButton::PadButtonToVirtualButtonID(button)));
    }
    _Buttons[PadButton::Submit].SetPress(pad.IsPress(VirtualButtonID::D));
    _Buttons[PadButton::Cancel].SetPress(pad.IsPress(VirtualButtonID::B));
    // Each direction is tested by itself, so two can hold at once. With the default 60 degrees, a
    // stick at (0.6, 0.6) lies 45 degrees from both Up and Right and presses both.
    _Buttons[PadButton::Up].SetPress(IsStickToward({0, 1}));
    _Buttons[PadButton::Down].SetPress(IsStickToward({0, -1}));
    _Buttons[PadButton::Left].SetPress(IsStickToward({-1, 0}));
    _Buttons[PadButton::Right].SetPress(IsStickToward({1, 0}));
    _Buttons[PadButton::StickL].SetPosition(pad.StickPosition());
    _Buttons[PadButton::StickR].SetPosition(DebugStick(pad));
}

bool VirtualController::IsStickToward(engine::Vec2 direction) const {
    const engine::Vec2 stick = _VirtualButton->StickPosition();
    const float squaredLength = stick.x * stick.x + stick.y * stick.y;
    // Both sides are squared. At the default 0.25, a stick at (0, 0.5) is still at rest and (0,
    // 0.6) is not. This also keeps a centred stick from the division by its length.
    if (squaredLength <= _StickLengthMin) return false;
    const float cosine = (direction.x * stick.x + direction.y * stick.y) / std::sqrt(squaredLength);
    // Rounding can push the cosine just past 1, where `acos` gives NaN and the direction would be
    // lost.
    return std::acos(std::clamp(cosine, -1.0F, 1.0F)) * DegreesPerRadian < _StickAngle;
}

void VirtualController::FollowDisplayDirection() {
    const auto direction = CurrentDirection();
    // The direction is stored before the build, which reads it. On the first call the old value is
    // empty, so a pad is always built.
    if (std::exchange(_Direction, direction) != direction) InstantiateVirtualPad();
}

void VirtualController::InstantiateVirtualPad() {
    if (_RootObject) _RootObject->Destroy();
    // The list is loaded once and kept, so a rebuild only replaces the pad itself.
    if (!_VirtualPadList) _VirtualPadList = LoadVirtualPadList();

    const VirtualPadList::VirtualPad& templates = _VirtualPadList->Get(_Type);
    // The direction picks the template here, and also the rotation that the root gets below.
    const auto& build = IsLandscape(*_Direction) ? templates.horizontal : templates.vertical;
    _RootObject = build(engine::GetPersistentRoot());
    _VirtualButton = _RootObject->GetInChildren<VirtualButton>();
    _VirtualButton->Root().FillTurned(ScreenWrapper::GetCanvasRotation(*_Direction));
    _VirtualButton->Init();
    // A fresh pad has only the template's values, so the stored settings go on first and then the
    // layout, which `ApplySettings` leaves out.
    ApplySettings();
    _VirtualButton->SetLayout(_PadLayout);
}

// Not the layout: the layout editor moves the live controls itself.
void VirtualController::ApplySettings() {
    if (!_VirtualButton) return;
    _VirtualButton->Root().SetActive(_IsActivePad).SetOpacity(_Alpha).SetTakesPointer(_EnableRaycast);
    _VirtualButton->SetScale(_Scale);
    _VirtualButton->SetUseOffset(_UseStickOffset);
    for (const PadButton button : AllIds<PadButton>) {
        const VirtualButtonID id = VirtualButton::PadButtonToVirtualButtonID(button);
        if (id != VirtualButtonID::None) _VirtualButton->Button(id).SetVisible(IsButtonVisible(button));
    }
}

void VirtualController::DestroyVirtualPad() {
    if (_RootObject) _RootObject->Destroy();
    if (_VirtualPadList) _VirtualPadList->GetNode().Destroy();
    _RootObject = nullptr;
    _VirtualButton = nullptr;
    _VirtualPadList = nullptr;
    // Without this, a later `Init` in the same display direction would see no change and build no
    // pad.
    _Direction.reset();
}

}  // namespace QX_Framework

#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "framework/screen_wrapper.h"
#include "input/model/controller.h"

namespace QX_Framework {

class VirtualPadList;

/// A pad that a physical controller can drive. Pad 1 also has the Back key and the on-screen pad, which it reads
/// whenever no controller drives it.
///
/// One that is initialised as pad 1 and never stepped serves as a preview of the on-screen pad.
class VirtualController : public InputWrapper::Controller {
public:
    ~VirtualController() override;

    void Init(int id) override;
    void Term() override;
    void Calc() override;

    // The physical controller

    /// Without a configuration the pad reads the joystick of its own number through the default map.
    void SetControllerConfig(const std::optional<VirtualControllerConfig>& config) { _Config = config; }
    const std::optional<VirtualControllerConfig>& GetControllerConfig() const { return _Config; }
    void SetJoystickIndex(int index);
    int GetJoystickIndex() const { return _JoystickIndex; }
    /// Reads the configuration from that joystick without recording it as the matched one.
    void SetConfigOffset(int index) { _ConfigJoystick = {index}; }

    bool GetPressBackButton() const { return _BackButton.IsPress(); }
    bool GetDownBackButton() const { return _BackButton.IsDown(); }

    // The on-screen pad: see `InputWrapper`. The settings outlive a rebuilding of the pad.

    void SetActiveVirtualPad(bool active);
    bool IsActiveVirtualPad() const;
    void SetType(VirtualPadType type);
    void SetScale(float value);
    void SetAlpha(float value);
    void SetRaycast(bool enable);
    void SetStickType(bool useOffset);
    void SetPadLayout(const PadLayoutInfo& padLayout);
    void SetButtonVisible(PadButton button, bool visible);
    bool IsButtonVisible(PadButton button) const { return !_HiddenButtons[button]; }
    void SetButtonDisplay(PadButton button, bool isPress);
    void SetStickAngle(float stickAngle) { _StickAngle = stickAngle; }
    void SetStickLengthMin(float stickLengthMin) { _StickLengthMin = stickLengthMin * stickLengthMin; }
    /// Moves the knob; a pad that is stepped overwrites it.
    void SetStickValue(engine::Vec2 value);
    void ResetVirtualInput();
    VirtualButton& GetVirtualButton() const;

private:
    void InputController();
    void InputConfiguredJoystick(const VirtualControllerConfig::ControllerConfig& map);
    void InputVirtualButton();
    void InputBackButton();
    bool IsStickToward(engine::Vec2 direction) const;

    void FollowDisplayDirection();
    void InstantiateVirtualPad();
    void ApplySettings();
    void DestroyVirtualPad();

    std::optional<VirtualControllerConfig> _Config;
    Joystick _ConfigJoystick;
    int _JoystickIndex = 0;
    bool _IsDriven = false;
    InputWrapper::ButtonState _BackButton;

    engine::Handle<VirtualButton> _VirtualButton;
    engine::Handle<engine::Node> _RootObject;
    engine::Handle<VirtualPadList> _VirtualPadList;
    /// The one that the on-screen pad was built for.
    std::optional<ScreenWrapper::DisplayDirection> _Direction;
    VirtualPadType _Type = VirtualPadType::GamePad;
    bool _IsActivePad = true;
    bool _EnableRaycast = true;
    bool _UseStickOffset = true;
    float _Scale = 1;
    float _Alpha = 1;
    float _StickAngle = 60;         // degrees
    float _StickLengthMin = 0.25F;  // squared
    PadLayoutInfo _PadLayout;
    PerId<PadButton, bool> _HiddenButtons{};
};

}  // namespace QX_Framework

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "input/model/controller_manager.h"
#include "input/pad/virtual_controller.h"

namespace QX_Framework {

/// The application's pads and touch screen. It matches the connected joysticks to the pads whenever the list of
/// joysticks or the configurations change.
///
/// Until configurations are given, each pad takes the joystick of its own number. From then on a pad connects only to
/// the joystick that has its configuration's name and place in the list.
class VirtualControllerManager : public InputWrapper::ControllerManager {
public:
    /// Whether connected controllers drive their pads; false at first.
    static bool& EnableBluetoothPad();

    void Init() override;
    void Calc() override;

    void SetControllerConfig(const VirtualControllerConfigs& configs);
    VirtualController& Pad(PadID id) const;

private:
    void Match(VirtualController& pad, const std::vector<std::string>& names) const;

    bool _HasConfigs = false;
    bool _IsChangeConfigs = false;
    std::optional<std::vector<std::string>> _PrevJoystickNames;
};

}  // namespace QX_Framework

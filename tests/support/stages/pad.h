#pragma once

#include <array>

#include "framework/screen_wrapper.h"
#include "input/input_wrapper.h"
#include "input/pad/virtual_button.h"

/// The on-screen pad of the running application.
namespace test {

inline constexpr std::array AllDirections{
    QX_Framework::DisplayDirection::LandScape, QX_Framework::DisplayDirection::Prtrait,
    QX_Framework::DisplayDirection::PrtraitUpsideDown, QX_Framework::DisplayDirection::LandScapeUpsideDown};

/// Turns the display and shows the pad, as the play flow would.
inline void ShowPad(QX_Framework::DisplayDirection direction = QX_Framework::DisplayDirection::LandScape) {
    QX_Framework::InputWrapper::Instance().SetActiveVirtualPad(false);
    QX_Framework::ScreenWrapper::Instance().SetDisplayDirection(direction);
    QX_Framework::InputWrapper::Instance().SetActiveVirtualPad(true);
}

inline engine::Node& PadControl(QX_Framework::VirtualButtonID id) {
    return QX_Framework::InputWrapper::Instance().GetVirtualButton().Button(id).GetNode();
}

/// The pixel that lies `offset` layout units from a control's centre, as the player holds the screen.
inline engine::Vec2 PadPoint(QX_Framework::VirtualButtonID id, engine::Vec2 offset = {0, 0}) {
    const engine::Node& control = PadControl(id);
    return control.GetWorldPosition() + control.GetParent()->GetWorldTransform().Vector(offset);
}

}  // namespace test

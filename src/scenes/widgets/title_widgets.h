#pragma once

#include "framework/namespaces.h"
#include "gui/button/bluetooth_button.h"
#include "gui/widgets/title_badges.h"
#include "gui/widgets/title_buttons.h"

namespace QX_Application::scenes {

// A mode button and each badge have their `AnimationButton` on the same node.

/// Centred on its position, with the places of its badges to its right.
TitleButton& TitleModeButton(engine::Node& parent);
inline constexpr engine::Vec2 TitleModeButtonSize{640, 84};
/// What each badge adds to the right of a mode button.
inline constexpr float TitleBadgePitch = 92;
/// The sign-in, controller and news buttons are made for this height.
inline constexpr float TitleCornerHeight = 104;

// These fill their parents.

RankingButton& TitleRankingBadge(engine::Node& parent);
SaveButton& TitleSaveBadge(engine::Node& parent);
LoginButton& TitleLoginButton(engine::Node& parent);
BluetoothButton& TitleControllerButton(engine::Node& parent);
WebViewButton& TitleNewsButton(engine::Node& parent);

}  // namespace QX_Application::scenes

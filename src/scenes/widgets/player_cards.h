#pragma once

#include "framework/namespaces.h"
#include "gui/widgets/online_player_information.h"

namespace QX_Application::scenes {

/// A card in each top corner of the screen, above the on-screen pad's pause button.
OnlinePlayerInfoRoot& OnlinePlayerCards(engine::Node& parent);
/// In the middle of its parent.
UserNameFrame& UserNamePlate(engine::Node& parent);

}  // namespace QX_Application::scenes

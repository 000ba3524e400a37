#pragma once

#include "framework/namespaces.h"
#include "ranking/ranking_full_screen_root.h"

namespace QX_Application::scenes {

/// It fills its parent and keeps pointers from all that lies under it.
RankingFullScreenRoot& RankingView(engine::Node& parent);

}  // namespace QX_Application::scenes

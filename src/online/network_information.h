#pragma once

#include "framework/class_registry.h"
#include "online/services/android_network_information.h"
#include "online/services/game_services_wrapper.h"
#include "savedata/ranking_board.h"

namespace QX_Application {

/// This game's leaderboards and its adapter to the game services.
class NetworkInfomation : public AndroidNetworkInfomation, public RankingBoard {
public:
    explicit NetworkInfomation(const LeaderboardIDs& ids);

    PluginClass GetPluginWrapperClassName() const override;

private:
    ClassRegistry _Module;
};

}  // namespace QX_Application

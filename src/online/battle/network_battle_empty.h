#pragma once

#include "online/battle/network_battle.h"

namespace QX_Framework::Network {

/// The transport of a release without network play: it finds an opponent at once, and nothing ever follows.
class NetworkBattleEmpty : public NetworkBattle {
public:
    bool Initialize(bool /*usePlayerSession*/) override { return true; }
    void Process() override {}
    void Terminate() override {}
    void StartMatching(NetworkBattleCallbacks* callbacks) override {
        if (callbacks != nullptr) callbacks->OnMatchingComplete(true, {}, {});
    }
    void CancelMatching() override {}
    bool IsHost() const override { return true; }
    void GetPlayerOnlineNames(std::string& player1, std::string& player2) const override { player1 = player2 = ""; }
    void SendUserPacket(ByteView /*data*/, PaketType /*infoType*/, int /*tryCount*/,
                        int /*intervalMilliseconds*/) override {}
    std::uint32_t GetStateSaveSlpitDataSize() const override { return 0; }
};

}  // namespace QX_Framework::Network

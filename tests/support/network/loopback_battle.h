#pragma once

#include <functional>
#include <map>

#include "online/battle/network_battle.h"

namespace test {

/// A transport between two objects of one process, over a line that is as bad as a test makes it.
class LoopbackBattle : public QX_Framework::Network::NetworkBattle {
public:
    using Packet = QX_Framework::Network::PacketClass::Packet;
    using Callbacks = QX_Framework::Network::NetworkBattleCallbacks;

    explicit LoopbackBattle(bool host) { _Host = host; }

    std::uint32_t chunkSize = 256;
    /// What has been sent and not carried yet.
    std::vector<Packet> sent;
    // What the play flow asked for
    Callbacks* matching = nullptr;
    bool cancelled = false;
    kBattleMode Mode() const { return _BattleMode; }

    /// Moves what was sent to the other side. `delays` gives, for each packet, the calls of `Process` that each copy
    /// of it takes to arrive; none loses it.
    void CarryTo(
        LoopbackBattle& other, const std::function<std::vector<int>()>& delays = [] { return std::vector{0}; });
    using NetworkBattle::Receive;
    using NetworkBattle::StartNetplay;

    bool Initialize(bool /*usePlayerSession*/) override { return true; }
    void Process() override;
    void Terminate() override { matching = nullptr; }
    void StartMatching(Callbacks* callbacks) override { matching = callbacks; }
    void CancelMatching() override { cancelled = true; }
    bool IsHost() const override { return _Host; }
    void GetPlayerOnlineNames(std::string& player1, std::string& player2) const override;
    void SendUserPacket(QX_Framework::ByteView data, PaketType infoType, int tryCount, int interval) override;
    std::uint32_t GetStateSaveSlpitDataSize() const override { return chunkSize; }

private:
    void Take(Packet packet);
    void TransferState();
    void AgreeOnStart();

    int _Now = 0;
    std::multimap<int, Packet> _Arriving;
    QX_Framework::Bytes _State;
    bool _StateIsWhole = false;
    bool _OtherIsReady = false;
    bool _SaidReady = false;
};

}  // namespace test

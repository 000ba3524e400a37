#pragma once

#include <cstdint>
#include <vector>

#include "online/battle/rollback/netplay_end_point.h"
#include "online/battle/rollback/rollback_error.h"

namespace QX_Framework::Network {

/// The packets that a transport has received and the next poll reads. One that finds it full is dropped.
struct NetplayRecivePacketList : RingBuffer<PacketClass::Packet> {
    static constexpr int MaxUnread = 511;

    NetplayRecivePacketList() : RingBuffer(MaxUnread) {}
};

struct NetplayPlayerHandle {
    std::int64_t queueId = 0;

    int Queue() const { return static_cast<std::int32_t>(queueId); }
};

enum class kNetplayPlayerType { Local, Remote, Spector };
enum class PlayerConnectState { Connecting, Synchronizing, Running, Disconnected, Disconnecting };

struct PlayerConnectionInfo {
    kNetplayPlayerType playerType = kNetplayPlayerType::Local;
    NetplayPlayerHandle handle;
    PlayerConnectState state = PlayerConnectState::Connecting;
    int connect_progress = 0;
    int disconnect_timeout = 0;
    int disconnect_start = 0;
};

/// Keeps the games on two devices in step without waiting for the network. Each frame runs at once with a prediction
/// of the other player's input; a poll that finds a prediction wrong runs the frames since then again.
class Peer2PeerBackend {
public:
    /// Starts the handshake with the other device. `send` goes to it.
    Peer2PeerBackend(const Sync::Config& config, NetplayPlayerHandle localPlayer, const NetplayEndPoint::Sender& send);
    Peer2PeerBackend(const Peer2PeerBackend&) = delete;
    Peer2PeerBackend& operator=(const Peer2PeerBackend&) = delete;

    NetplayPlayerHandle LocalPlayerHandle() const { return _local_player_handle; }
    int FreamCount() const { return _Sync.FrameCount(); }

    /// Reads the packets, if given any, rolls back if need be, and confirms frames.
    void DoPoll(NetplayRecivePacketList* packets);

    // The three steps of a frame
    RollbackErrorCode AddLocalInput(NetplayPlayerHandle player, std::uint32_t controller, GameInput& retinput);
    RollbackErrorCode SyncInput(std::vector<GameInput>& retinput);
    void AdvanceFrame();

private:
    struct OnEventParam {
        GameInput gameInput;
        int queue = 0;
    };

    template <class Visit>
    void ForEachRemote(Visit visit);
    void PollPump(NetplayRecivePacketList* packets);
    void PollUdpProtocolEvents();
    void OnInputEvent(const GameInput& gameInput, int queue);
    /// The last frame for which every player's input is here.
    int Poll2Players() const;

    Sync _Sync;
    NetplayPlayerHandle _local_player_handle;
    // These three have an entry for each player.
    std::vector<ConnectStatus> _LocalConnectStatus;
    std::vector<PlayerConnectionInfo> _PlayerConnectionInfos;
    std::vector<NetplayEndPoint> _EndPoints;
    bool _IsSynchronizing = true;
    std::vector<OnEventParam> _OnEventParam;
};

}  // namespace QX_Framework::Network

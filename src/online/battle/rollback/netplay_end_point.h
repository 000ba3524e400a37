#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "online/battle/multicast.h"
#include "online/battle/packet_class.h"
#include "online/battle/rollback/sync.h"

namespace QX_Framework::Network {

struct RollbackTime {
    /// Whole milliseconds since the program started.
    static std::uint32_t GetTime();
};

/// How far one player's inputs are known.
struct ConnectStatus {
    bool _Disconected = false;
    int _LastFream = NoFrame;
};

/// The exchange with one other device: the handshake, sending the local inputs until they are acknowledged, and taking
/// that device's inputs in order. It trusts nothing in a message.
class NetplayEndPoint {
public:
    enum class State { Syncing, Synchronzied, Running, Disconnected };
    using Sender = std::function<void(ByteView data, PaketType paketType)>;

    static constexpr int NumSyncPackets = 5;

    /// `queue` is that of the other device's player. `localConnectStatus` has an entry for each player and outlives
    /// the endpoint.
    NetplayEndPoint(int queue, std::span<const ConnectStatus> localConnectStatus, int pendingCapacity, Sender send);

    Multicast<> OnConnected;
    Multicast<int /*total*/, int /*count*/> OnSynchronizing;
    Multicast<> OnSynchronized;
    Multicast<GameInput, int /*queue*/> OnInput;

    /// Starts the handshake.
    void Synchronize();
    State GetState() const { return _current_state; }

    void OnMsg(PaketType paketType, ByteView data, const Sync& sync);
    /// Also ends a handshake that is still going on.
    void OnLoopPoll();
    /// False when there is no room left for inputs that wait to be acknowledged.
    [[nodiscard]] bool SendInput(const GameInput& input);

    void SetLocalFrameNumber(int localFrame);
    /// The frames by which the other device is ahead.
    int GetLocalFrameAdvantage() const { return _localFrameAdvantage; }

private:
    struct ConnectionState {
        struct {
            std::uint32_t random = 0;
            int roundtrips_remaining = NumSyncPackets;
        } sync;
        struct {
            std::uint32_t LastInputPacketRecieveTime = 0;
        } running;
    };

    void SendSyncRequest();
    void OnSyncRequest(ByteView data);
    void OnSyncReply(ByteView data);
    void BeginRunning();

    void SendPendingOutput();
    void SendMsg(ByteView data, PaketType paketType);
    void OnInputMessage(ByteView data, const Sync& sync);
    bool TakePeerStatus(const PacketClass::InputMessage& message);
    void TakeInputs(const PacketClass::InputMessage& message, const Sync& sync);
    void OnInputAck(ByteView data);
    void FlushOutputs(int ackFrame);

    int _queue;
    Sender _send;
    State _current_state = State::Syncing;
    ConnectionState _state;
    bool _connected = false;
    int _roundTripTime = 0;  // milliseconds; no message measures it
    int _localFrameAdvantage = 0;
    std::uint32_t _lastSendTime = 0;

    RingBuffer<GameInput> _pending_output;
    GameInput _lastRecievedInput;
    GameInput _lastSentInput;
    GameInput _last_acked_input;
    std::span<const ConnectStatus> _localConnectStatus;
    std::vector<ConnectStatus> _peerConnectStatus;
};

}  // namespace QX_Framework::Network

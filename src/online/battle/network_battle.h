#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/battle/rollback/peer_to_peer_backend.h"

namespace QX_Framework::Network {

/// How matching reports back. The two values after the success flag are the transport's own.
struct NetworkBattleCallbacks {
    Multicast<bool, const std::any&, const std::any&> OnMatchingComplete;
    Multicast<bool, const std::any&, const std::any&> OnSignallingSegttingComplete;
    /// A cancelled search has ended.
    Multicast<bool> OnNetworkBattleModeFinish;
};

/// A match between two devices, as the play flow sees it. A transport derives from it and does what needs a network:
///
/// - finds the opponent, reports through the callbacks, and sets `_Host`;
/// - sends the chunks of the start state after the first, joins them on the guest, and calls `_OnReceiveStateSavedata`;
/// - agrees on the start, then calls `StartNetplay` and `_OnGameStart`;
/// - hands every message that arrives to `Receive`.
class NetworkBattle {
public:
    enum class kBattleMode { Non, FriendHost, FriendGest, World, Region };
    enum class kGameStartStandbyState {
        non,
        gest_host001Wait,
        gest_host002Wait,
        gest_end,
        host_gest001Wait,
        host_gest002Wait,
        host_gest003Send,
        host_end,
    };
    enum class kNetplayState { non, run, disconect, end };
    using PaketType = Network::PaketType;
    using NetplayRecivePacketList = Network::NetplayRecivePacketList;
    using OnReceiveStateSavedata = std::function<void(bool success, ByteView data)>;
    using OnGameStart = std::function<void(bool success)>;

    static constexpr int PredictionFrames = 8;
    /// What the error callback is told of a disconnect.
    static constexpr int DisconnectError = 1;
    // The reasons for one.
    static constexpr int PredictionThresholdDisconnect = 10;
    static constexpr int PlayerHandleDisconnect = 11;

    /// The transport of the match that is being made or played; otherwise null.
    static std::unique_ptr<NetworkBattle>& Instance();

    NetworkBattle() = default;
    NetworkBattle(const NetworkBattle&) = delete;
    NetworkBattle& operator=(const NetworkBattle&) = delete;
    virtual ~NetworkBattle() = default;

    virtual bool Initialize(bool usePlayerSession) = 0;
    /// Once a frame.
    virtual void Process() = 0;
    virtual void Terminate() = 0;
    /// The record, if there is one, lasts until `Terminate`.
    virtual void StartMatching(NetworkBattleCallbacks* callbacks) = 0;
    virtual void CancelMatching() = 0;
    virtual bool IsHost() const = 0;
    virtual void GetPlayerOnlineNames(std::string& player1, std::string& player2) const = 0;
    virtual void SendUserPacket(ByteView data, PaketType infoType, int tryCount, int intervalMilliseconds) = 0;
    /// The bytes in a chunk of the start state.
    virtual std::uint32_t GetStateSaveSlpitDataSize() const = 0;

    void SetMatchingMode(kBattleMode mode) { _BattleMode = mode; }
    void CallNetworkError(std::function<void(int errorCode)> callback) { _ErrorCallback = std::move(callback); }
    /// The host gives the state from which both boards start; the guest gives none and is called back with it.
    void SendStateSavedata(ByteView statesave, OnReceiveStateSavedata callback);
    void SendGameStart(OnGameStart callback);

    /// Once a frame. A rollback raises `Netplay_CB_LoadFrame`, then `Netplay_CB_AdvancedFrame` for each frame.
    void Netplay_DoPoll();
    /// Once for each played frame: takes this player's half of the input word and gives the host's and the guest's.
    void Netplay_LocalInput(std::uint32_t conroller, std::uint32_t& comfrimedController1,
                            std::uint32_t& comfrimedController2);

    kNetplayState GetNetplayState() const { return _NetplayState; }
    int GetBaseDisconnectError() const { return _BaseDisconnectError; }
    const std::string& GetDebugViewStr() const { return _DebugViewStr; }

    Multicast<ByteView> Netplay_CB_LoadFrame;
    Multicast<std::uint32_t /*input1*/, std::uint32_t /*input2*/> Netplay_CB_AdvancedFrame;
    Multicast<Sync::SavedFrame&> Netplay_CB_SaveFream;

protected:
    /// Sends the first chunk and keeps them all in `_SplitStateSaves`.
    void SendAndSplitStateSavedata(ByteView statesave);
    void SendStateSavedata(const PacketClass::EmuraterStateSave& data);
    /// From now on the two boards are kept in step, counting from frame 0.
    void StartNetplay();
    /// False when the packet had to be dropped.
    bool Receive(PacketClass::Packet packet) { return _NetplayRecivePacketList.Push(std::move(packet)); }

    kBattleMode _BattleMode = kBattleMode::Non;
    bool _Host = false;
    std::vector<PacketClass::EmuraterStateSave> _SplitStateSaves;
    OnReceiveStateSavedata _OnReceiveStateSavedata;
    OnGameStart _OnGameStart;
    kGameStartStandbyState _GameStartStandbyState = kGameStartStandbyState::non;

private:
    void Send(ByteView data, PaketType type);
    void RunFrameAgain();
    void FailLocalInput(RollbackErrorCode error);

    std::string _DebugViewStr;
    int _BaseDisconnectError = 0;
    kNetplayState _NetplayState = kNetplayState::non;
    NetplayRecivePacketList _NetplayRecivePacketList;
    std::optional<Peer2PeerBackend> _Peer2PeerBackend;
    std::function<void(int)> _ErrorCallback;
};

}  // namespace QX_Framework::Network

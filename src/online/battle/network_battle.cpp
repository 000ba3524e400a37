/*
 * Drives a two-player rollback session between a host and a guest. The host cuts its saved state
 * into pieces for sending, and both sides enter a standby state before the game starts.
 * `StartNetplay` then creates the backend, after which polling and local input go through it. A
 * fatal input error ends the session and reports a disconnect.
 */
#include "online/battle/network_battle.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "framework/log/debug_log_wrapper.h"

namespace QX_Framework::Network {
namespace {

constexpr int SendTryCount = 1;
constexpr int SendIntervalMilliseconds = 100;
// These serve both as player handles and as places in the input list, so the two sides must agree
// on them.
constexpr int HostQueue = 0;
constexpr int GuestQueue = 1;
/// Shown in place of the number of a frame that did not run.
constexpr int FailedFrame = -10;

}  // namespace

std::unique_ptr<NetworkBattle>& NetworkBattle::Instance() {
    return engine::RunLocal<std::unique_ptr<NetworkBattle>>();
}

void NetworkBattle::Send(ByteView data, PaketType type) {
    SendUserPacket(data, type, SendTryCount, SendIntervalMilliseconds);
}

void NetworkBattle::SendStateSavedata(ByteView statesave, OnReceiveStateSavedata callback) {
    _OnReceiveStateSavedata = std::move(callback);
    SendAndSplitStateSavedata(statesave);
}

void NetworkBattle::SendAndSplitStateSavedata(ByteView statesave) {
    if (!_Host) return;
    _SplitStateSaves.clear();
    const std::size_t chunkSize = GetStateSaveSlpitDataSize();
    // Zero would divide by zero below, and an empty state would leave no first piece to send.
    if (chunkSize == 0 || statesave.empty()) {
        if (_OnReceiveStateSavedata) _OnReceiveStateSavedata(false, {});
        return;
    }

    // Rounds up: 2,500 bytes in pieces of 1,000 make 3, the last with 500.
    const auto total = static_cast<std::uint32_t>((statesave.size() + chunkSize - 1) / chunkSize);
    for (std::uint32_t index = 0; index < total; ++index) {
        const ByteView rest = statesave.subspan(index * chunkSize);
        const ByteView chunk = rest.first(std::min(chunkSize, rest.size()));
        _SplitStateSaves.push_back({index, total, Bytes(chunk.begin(), chunk.end())});
    }
    _DebugViewStr = "StateSave Sending";
    // Only the first piece goes out here; the rest stay in the list.
    SendStateSavedata(_SplitStateSaves.front());
}

void NetworkBattle::SendStateSavedata(const PacketClass::EmuraterStateSave& data) {
    Send(PacketClass::EmuraterStateSave::Convert(data), PaketType::statesaveSend);
}

void NetworkBattle::SendGameStart(OnGameStart callback) {
    DebugLogWapper::Log("Call SendGameStart");
    _OnGameStart = std::move(callback);
    // Nothing is sent at this point; only the callback and the state to wait in are set.
    _GameStartStandbyState =
        _Host ? kGameStartStandbyState::host_gest001Wait : kGameStartStandbyState::gest_host001Wait;
}

void NetworkBattle::StartNetplay() {
    // The callbacks hold `this`, so the battle must stay at its address while the backend can call
    // them.
    const Sync::Config config{
        .NumPlayers = 2,
        .NumPredictionFrames = PredictionFrames,
        .Callbacks = {.SaveGameState = [this](SavedFrame& frame) { Netplay_CB_SaveFream(frame); },
                      .LoadGameState = [this](ByteView buffer, int /*len*/) { Netplay_CB_LoadFrame(buffer); },
                      .AdvanceFrame = [this] { RunFrameAgain(); }},
    };
    _Peer2PeerBackend.emplace(config, NetplayPlayerHandle{_Host ? HostQueue : GuestQueue},
                              [this](ByteView data, PaketType type) { Send(data, type); });
    // Set only once the backend exists, because polling and local input use it without a check in
    // this state.
    _NetplayState = kNetplayState::run;
}

// Repeats a frame for the backend. The local input is not added again, only fetched together with
// the other player's, and the backend advances after the frame has run.
void NetworkBattle::RunFrameAgain() {
    std::vector<GameInput> inputs;
    _Peer2PeerBackend->SyncInput(inputs);
    Netplay_CB_AdvancedFrame(inputs[HostQueue].Controller, inputs[GuestQueue].Controller);
    _Peer2PeerBackend->AdvanceFrame();
}

void NetworkBattle::Netplay_DoPoll() {
    if (_NetplayState == kNetplayState::run) _Peer2PeerBackend->DoPoll(&_NetplayRecivePacketList);
}

void NetworkBattle::Netplay_LocalInput(std::uint32_t conroller, std::uint32_t& comfrimedController1,
                                       std::uint32_t& comfrimedController2) {
    // Outside a running session, and after a failure, the caller gets its own input in its own
    // place and 0 for the other player.
    comfrimedController1 = _Host ? conroller : 0;
    comfrimedController2 = _Host ? 0 : conroller;
    if (_NetplayState != kNetplayState::run) return;

    Peer2PeerBackend& backend = *_Peer2PeerBackend;
    GameInput added;
    std::vector<GameInput> inputs;
    RollbackErrorCode error = backend.AddLocalInput(backend.LocalPlayerHandle(), conroller, added);
    // The local input has to be added first, so that the synchronised pair can contain it.
    if (error == RollbackErrorCode::OK) error = backend.SyncInput(inputs);
    if (error != RollbackErrorCode::OK) return FailLocalInput(error);

    _DebugViewStr = std::to_string(backend.FreamCount());
    comfrimedController1 = inputs[HostQueue].Controller;
    comfrimedController2 = inputs[GuestQueue].Controller;
    // Unlike in `RunFrameAgain`, the frame itself is not run here: the caller receives the two
    // inputs for it.
    backend.AdvanceFrame();
}

// Only two errors end the session. After any other the state stays `run`, so the next call tries
// again.
void NetworkBattle::FailLocalInput(RollbackErrorCode error) {
    engine::LogError(RollbackException::ToStrging(error));
    _DebugViewStr = std::to_string(FailedFrame);
    if (error == RollbackErrorCode::Error012) {
        _BaseDisconnectError = PlayerHandleDisconnect;
        engine::LogError("NetplayError Unkown Disconnect !!!!");
    } else if (error == RollbackErrorCode::PredictionThreshold) {
        _BaseDisconnectError = PredictionThresholdDisconnect;
        engine::LogError("NetplayError PredictionThreshold Disconnect !!!!");
    } else {
        return;
    }
    // Changed before the callback, so that code called from there already finds the session ended.
    _NetplayState = kNetplayState::disconect;
    if (_ErrorCallback) _ErrorCallback(DisconnectError);
}

}  // namespace QX_Framework::Network

/*
 * Runs a two-device game on predicted inputs and corrects it when the real ones arrive. A frame
 * goes through AddLocalInput, SyncInput and AdvanceFrame, which counts the frame and then polls.
 * Remote inputs come in through end point callbacks that only queue them in _OnEventParam; the
 * poll moves them into _Sync afterwards. _LocalConnectStatus holds the last frame stored for each
 * player, and its minimum tells _Sync how far frames are confirmed. Until a remote end point
 * reports that it has synchronized, no local input is taken and no frame is confirmed.
 */
#include "online/battle/rollback/peer_to_peer_backend.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"

namespace QX_Framework::Network {

template <class Visit>
void Peer2PeerBackend::ForEachRemote(Visit visit) {
    for (std::size_t queue = 0; queue < _EndPoints.size(); ++queue) {
        if (_PlayerConnectionInfos[queue].playerType == kNetplayPlayerType::Remote) visit(_EndPoints[queue]);
    }
}

Peer2PeerBackend::Peer2PeerBackend(const Sync::Config& config, NetplayPlayerHandle localPlayer,
                                   const NetplayEndPoint::Sender& send)
    : _Sync(config), _local_player_handle(localPlayer), _LocalConnectStatus(config.NumPlayers) {
    // An input waits for a window on its way out and its acknowledgement for another; there is room for twice that.
    const int pendingCapacity = 4 * config.NumPredictionFrames;
    for (int queue = 0; queue < config.NumPlayers; ++queue) {
        const auto type = queue == localPlayer.Queue() ? kNetplayPlayerType::Local : kNetplayPlayerType::Remote;
        _PlayerConnectionInfos.push_back({.playerType = type, .handle = {queue}});
        _EndPoints.emplace_back(queue, _LocalConnectStatus, pendingCapacity, send);
    }
    // Waits until the loop has filled the vectors, so the end points no longer move when their
    // handlers are attached. The handlers hold this, so the backend has to stay at one address.
    ForEachRemote([this](NetplayEndPoint& endPoint) {
        endPoint.OnInput.Add(this, [this](GameInput input, int queue) { _OnEventParam.push_back({input, queue}); });
        endPoint.OnSynchronized.Add(this, [this] { _IsSynchronizing = false; });
        endPoint.Synchronize();
    });
}

RollbackErrorCode Peer2PeerBackend::AddLocalInput(NetplayPlayerHandle player, std::uint32_t controller,
                                                  GameInput& retinput) {
    retinput = {NoFrame, controller};
    if (_Sync.InRollback()) return RollbackErrorCode::InRollback;
    if (_IsSynchronizing) return RollbackErrorCode::NotSynchronized;
    const int queue = player.Queue();
    if (queue < 0 || queue >= std::ssize(_EndPoints)) return RollbackErrorCode::Error012;

    bool taken = _Sync.AddLocalInput(queue, retinput, retinput);
    // A NoFrame from the queue is still reported as OK, but there is no frame to record or send.
    if (taken && retinput.Frame != NoFrame) {
        _LocalConnectStatus[queue]._LastFream = retinput.Frame;
        // SendInput stands before taken so that a failed send to one device does not skip the
        // others.
        ForEachRemote([&](NetplayEndPoint& endPoint) { taken = endPoint.SendInput(retinput) && taken; });
    }
    if (taken) return RollbackErrorCode::OK;
    engine::LogError(RollbackException::ToStrging(RollbackErrorCode::PredictionThreshold));
    return RollbackErrorCode::PredictionThreshold;
}

RollbackErrorCode Peer2PeerBackend::SyncInput(std::vector<GameInput>& retinput) {
    retinput = _IsSynchronizing ? std::vector<GameInput>(_EndPoints.size()) : _Sync.SynchronizeInputs();
    return _IsSynchronizing ? RollbackErrorCode::NotSynchronized : RollbackErrorCode::OK;
}

void Peer2PeerBackend::AdvanceFrame() {
    _Sync.IncrementFrame();
    DoPoll(nullptr);
}

void Peer2PeerBackend::DoPoll(NetplayRecivePacketList* packets) {
    // The frames that a rollback runs again poll too.
    if (_Sync.InRollback()) return;
    PollPump(packets);
    PollUdpProtocolEvents();
    if (_IsSynchronizing) return;

    // Has to run before SetLastConfirmedFrame, which lets the queues discard inputs that a
    // rollback would read again.
    _Sync.CheckSimulation();
    for (NetplayEndPoint& endPoint : _EndPoints) endPoint.SetLocalFrameNumber(_Sync.FrameCount());
    const int confirmed = _EndPoints.size() <= 2 ? Poll2Players() : 0;
    if (confirmed >= 0) _Sync.SetLastConfirmedFrame(confirmed);
}

void Peer2PeerBackend::PollPump(NetplayRecivePacketList* packets) {
    for (int unread = packets != nullptr ? packets->Size() : 0; unread > 0; --unread) {
        const PacketClass::Packet packet = packets->Pop();
        ForEachRemote([&](NetplayEndPoint& endPoint) { endPoint.OnMsg(packet.header.infoType, packet.data, _Sync); });
    }
    ForEachRemote([](NetplayEndPoint& endPoint) { endPoint.OnLoopPoll(); });
}

void Peer2PeerBackend::PollUdpProtocolEvents() {
    for (const OnEventParam& event : _OnEventParam) OnInputEvent(event.gameInput, event.queue);
    _OnEventParam.clear();
}

void Peer2PeerBackend::OnInputEvent(const GameInput& gameInput, int queue) {
    int& lastFrame = _LocalConnectStatus.at(queue)._LastFream;
    // Inputs must follow one another without a gap: after frame 4 only 5 is accepted, so repeats
    // and 6 are ignored. The first input may carry any frame.
    if (lastFrame != NoFrame && gameInput.Frame != lastFrame + 1) return;
    GameInput stored;
    _Sync.AddRemoteInput(queue, gameInput, stored);
    if (stored.Frame != NoFrame) lastFrame = stored.Frame;
}

// The player who is furthest behind decides: with last frames 10 and 7 the result is 7.
int Peer2PeerBackend::Poll2Players() const {
    return std::ranges::min(_LocalConnectStatus, {}, &ConnectStatus::_LastFream)._LastFream;
}

}  // namespace QX_Framework::Network

/*
 * Runs the exchange with the other device over messages that may be lost, repeated or late.
 * `Synchronize` sends a numbered request, and the endpoint reaches `Running` after enough matching
 * replies or at the next poll. `SendInput` then sends the inputs still waiting, together with the
 * last frame received. The other side's input messages come in through `OnMsg`, raise `OnInput`
 * for the frames that are taken, and clear what they acknowledge.
 */
#include "online/battle/rollback/netplay_end_point.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "engine/base/time.h"

namespace QX_Framework::Network {
namespace {

using namespace PacketClass;

constexpr int NonceLimit = 2'147'483'645;
constexpr std::uint32_t RunningRetryInterval = 200;  // milliseconds

}  // namespace

// Going through 64 bits lets the count wrap at 2^32 milliseconds, about 49.7 days; a
// floating-point value too large for 32 bits has no defined direct conversion.
std::uint32_t RollbackTime::GetTime() {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(engine::RealTime() * 1000));
}

// The local statuses are viewed, not copied, so a message carries their values at the time of
// sending. The peer's start at `NoFrame`, which a first real frame number exceeds.
NetplayEndPoint::NetplayEndPoint(int queue, std::span<const ConnectStatus> localConnectStatus, int pendingCapacity,
                                 Sender send)
    : _queue(queue),
      _send(std::move(send)),
      _pending_output(pendingCapacity),
      _localConnectStatus(localConnectStatus),
      _peerConnectStatus(localConnectStatus.size()) {}

void NetplayEndPoint::OnMsg(PaketType paketType, ByteView data, const Sync& sync) {
    switch (paketType) {
    case PaketType::netplay_SyncRequestMessage:
        return OnSyncRequest(data);
    case PaketType::netplay_SyncReplyMessage:
        return OnSyncReply(data);
    case PaketType::netplay_InputAckMessage:
        return OnInputAck(data);
    case PaketType::netplay_InputMessage:
        return OnInputMessage(data, sync);
    default:
        return;
    }
}

void NetplayEndPoint::OnLoopPoll() {
    if (_current_state == State::Running) {
        const std::uint32_t now = RollbackTime::GetTime();
        std::uint32_t& last = _state.running.LastInputPacketRecieveTime;
        if (last == 0 || last + RunningRetryInterval < now) last = now;
    } else if (_current_state == State::Syncing) {
        BeginRunning();
    }
}

void NetplayEndPoint::SetLocalFrameNumber(int localFrame) {
    // If frame 20 has come and the local game is at 17, the advantage is 3; a round trip of 100
    // milliseconds would add 6 frames at 60 a second.
    _localFrameAdvantage = _lastRecievedInput.Frame + _roundTripTime * 60 / 1000 - localFrame;
}

void NetplayEndPoint::SendMsg(ByteView data, PaketType paketType) {
    _lastSendTime = RollbackTime::GetTime();
    _send(data, paketType);
}

// The handshake

void NetplayEndPoint::Synchronize() {
    _current_state = State::Syncing;
    _state.sync.roundtrips_remaining = NumSyncPackets;
    SendSyncRequest();
}

void NetplayEndPoint::SendSyncRequest() {
    _state.sync.random = engine::RandomInt(0, NonceLimit);
    SendMsg(SyncRequestMessage::Convert({_state.sync.random}), PaketType::netplay_SyncRequestMessage);
}

void NetplayEndPoint::OnSyncRequest(ByteView data) {
    if (const auto request = SyncRequestMessage::Export(data)) {
        SendMsg(SyncReplyMessage::Convert({request->_RandomRequest}), PaketType::netplay_SyncReplyMessage);
    }
}

void NetplayEndPoint::OnSyncReply(ByteView data) {
    const auto reply = SyncReplyMessage::Export(data);
    // Each request carries a fresh random number, and only the answer to the latest one counts.
    if (!reply || reply->_RandomReply != _state.sync.random) return;
    if (!std::exchange(_connected, true)) OnConnected();
    if (--_state.sync.roundtrips_remaining <= 0) return BeginRunning();
    OnSynchronizing(NumSyncPackets, NumSyncPackets - _state.sync.roundtrips_remaining);
    SendSyncRequest();
}

void NetplayEndPoint::BeginRunning() {
    _state.sync.roundtrips_remaining = 0;
    _current_state = State::Running;
    _lastRecievedInput.Frame = NoFrame;
    OnSynchronized();
}

// Sending inputs

bool NetplayEndPoint::SendInput(const GameInput& input) {
    // Until `Running` the input is not queued, but a message still goes out with the frame
    // numbers.
    if (_current_state == State::Running && !_pending_output.Push(input)) return false;
    SendPendingOutput();
    return true;
}

void NetplayEndPoint::SendPendingOutput() {
    // The default list has two entries; it is emptied here because the local statuses are appended
    // below.
    InputMessage message{._ConnectStatus = {}, ._AckFrame = _lastRecievedInput.Frame};
    if (!_pending_output.IsEmpty()) {
        message._StartFrame = _pending_output.Peek().Frame;
        if (_last_acked_input.Frame != NoFrame && message._StartFrame != _last_acked_input.Frame + 1) return;
    }
    // Everything waiting goes each time, so the next message makes up for a lost one: 7, 8 and 9
    // travel as a start frame of 7 and three words.
    for (int index = 0; index < _pending_output.Size(); ++index) {
        _lastSentInput = _pending_output[index];
        message._PendingContorllers.push_back(_lastSentInput.Controller);
    }
    for (const ConnectStatus& status : _localConnectStatus) message._ConnectStatus.push_back({status._LastFream});
    SendMsg(InputMessage::Convert(message), PaketType::netplay_InputMessage);
}

void NetplayEndPoint::OnInputAck(ByteView data) {
    if (const auto ack = InputAckMessage::Export(data)) FlushOutputs(ack->_AckFrame);
}

void NetplayEndPoint::FlushOutputs(int ackFrame) {
    // The acknowledged frame itself stays: an acknowledgement of 9 drops 7 and 8, and 9 goes again
    // until a later frame is acknowledged.
    while (!_pending_output.IsEmpty() && _pending_output.Peek().Frame < ackFrame) {
        _last_acked_input = _pending_output.Pop();
    }
}

// Receiving inputs

void NetplayEndPoint::OnInputMessage(ByteView data, const Sync& sync) {
    const auto message = InputMessage::Export(data);
    if (!message || message->_ConnectStatus.size() < _peerConnectStatus.size()) return;
    // Refused before anything is changed, along with its status and acknowledgement. Without
    // inputs the start frame means nothing and is not checked.
    if (!message->_PendingContorllers.empty() && !sync.CanHold(_queue, message->_StartFrame)) return;
    if (!message->_DisconnectRequested && !TakePeerStatus(*message)) return;
    TakeInputs(*message, sync);
    FlushOutputs(message->_AckFrame);
}

/// False for a message that a later one has overtaken.
bool NetplayEndPoint::TakePeerStatus(const InputMessage& message) {
    for (std::size_t player = 0; player < _peerConnectStatus.size(); ++player) {
        const int lastFrame = message._ConnectStatus[player]._LastFream;
        if (lastFrame < _peerConnectStatus[player]._LastFream) return false;
        _peerConnectStatus[player] = {._LastFream = lastFrame};
    }
    return true;
}

void NetplayEndPoint::TakeInputs(const InputMessage& message, const Sync& sync) {
    int frame = message._StartFrame;
    for (const std::uint32_t controller : message._PendingContorllers) {
        // What is not taken is not acknowledged either, so it comes again when there is room.
        if (!sync.CanHold(_queue, frame)) return;
        // The first input may have any frame that fits; after that only the next one is taken.
        // With 5 received, words for 4, 5 and 6 add just 6, and words from 7 on add none.
        if (_lastRecievedInput.Frame == NoFrame || frame == _lastRecievedInput.Frame + 1) {
            _lastRecievedInput = {frame, controller};
            OnInput(_lastRecievedInput, _queue);
            _state.running.LastInputPacketRecieveTime = RollbackTime::GetTime();
        }
        ++frame;
    }
}

}  // namespace QX_Framework::Network

/*
 * Connects two battle objects in one process. SendUserPacket queues into `sent`, CarryTo moves
 * that into the other object's `_Arriving`, and Process takes what is due before it advances the
 * state transfer and the start. Both sides need turns of Process, with packets carried both ways,
 * before both can start.
 */
#include "support/network/loopback_battle.h"

#include <utility>

#include "online/battle/packet_utility.h"

namespace test {

using QX_Framework::Network::PacketUtility;

// Delays of {0, 2} make two copies, one taken in the other side's next Process and one two calls
// after that.
void LoopbackBattle::CarryTo(LoopbackBattle& other, const std::function<std::vector<int>()>& delays) {
    for (const Packet& packet : std::exchange(sent, {})) {
        for (const int delay : delays()) other._Arriving.emplace(other._Now + delay, packet);
    }
}

void LoopbackBattle::SendUserPacket(QX_Framework::ByteView data, PaketType infoType, int /*tryCount*/,
                                    int /*interval*/) {
    sent.push_back({{.infoType = infoType}, {data.begin(), data.end()}});
}

void LoopbackBattle::GetPlayerOnlineNames(std::string& player1, std::string& player2) const {
    player1 = "Hostess";
    player2 = "Visitor";
}

void LoopbackBattle::Process() {
    while (!_Arriving.empty() && _Arriving.begin()->first <= _Now) {
        Take(std::move(_Arriving.extract(_Arriving.begin()).mapped()));
    }
    ++_Now;
    TransferState();
    AgreeOnStart();
}

// State parts are appended as they arrive and the last index completes the state, so they must
// come once each and in order.
void LoopbackBattle::Take(Packet packet) {
    if (packet.header.infoType == PaketType::statesaveSend) {
        std::size_t offset = 0;
        const auto index = PacketUtility::GetUInt32FromByte(packet.data, offset, offset).value();
        const auto total = PacketUtility::GetUInt32FromByte(packet.data, offset, offset).value();
        _State.insert(_State.end(), packet.data.begin() + static_cast<std::ptrdiff_t>(offset), packet.data.end());
        _StateIsWhole = index + 1 == total;
    } else if (packet.header.infoType == PaketType::gameStart) {
        _OtherIsReady = true;
    } else {
        Receive(std::move(packet));
    }
}

void LoopbackBattle::TransferState() {
    if (!_OnReceiveStateSavedata || (_SplitStateSaves.empty() && !_StateIsWhole)) return;
    for (std::size_t index = 1; index < _SplitStateSaves.size(); ++index) SendStateSavedata(_SplitStateSaves[index]);
    // The callback is taken out before it runs, so it runs once for each time it is set.
    std::exchange(_OnReceiveStateSavedata, {})(true, _State);
}

// Says ready once, then waits for the other side; a notice that came early is kept in
// `_OtherIsReady`.
void LoopbackBattle::AgreeOnStart() {
    if (!_OnGameStart) return;
    if (!std::exchange(_SaidReady, true)) SendUserPacket({}, PaketType::gameStart, 1, 0);
    if (!_OtherIsReady) return;
    StartNetplay();
    std::exchange(_OnGameStart, {})(true);
}

}  // namespace test

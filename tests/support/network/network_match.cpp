/*
 * Joins the running application to a second battle object in the same process by carrying messages
 * between the two. The constructor registers a flow whose battle is a `LoopbackBattle`; `Connect`
 * then reports the match and exchanges messages until play begins, and `Play` advances both sides.
 * `Connect` has to come before `Play`.
 */
#include "support/network/network_match.h"

#include <stdexcept>

#include "app/application_entry.h"
#include "play/flow_emulator.h"

namespace test {
namespace {

using namespace QX_Application;

class ConnectedFlow : public FlowEmurater {
public:
    explicit ConnectedFlow(bool host) : _Host(host) {}

protected:
    std::unique_ptr<Network::NetworkBattle> CreateBattle() const override {
        return std::make_unique<LoopbackBattle>(_Host);
    }

private:
    bool _Host;
};

}  // namespace

// `other` takes the opposite role, so that one of the two ends is the host and the other the
// guest.
NetworkMatch::NetworkMatch(App& app, bool host) : other(!host), _App(app) {
    app.StartAt(FlowID::Emurater, [host](PlayerInfomation& information) {
        information.Status()._GameMode = EmuraterDefine::GameModeNetwork;
        ApplicationEntry::Assembly().Register<FlowBase>(FlowDefined::FlowNameEmurater,
                                                        [host] { return std::make_unique<ConnectedFlow>(host); });
    });
}

LoopbackBattle& NetworkMatch::Own() {
    return dynamic_cast<LoopbackBattle&>(*Network::NetworkBattle::Instance());
}

void NetworkMatch::Connect(const Bytes& hostState) {
    if (!_App.WaitUntil([] { return Own().matching != nullptr; })) throw std::runtime_error("No search has begun");
    Own().matching->OnMatchingComplete(true, {}, {});
    Own().matching->OnSignallingSegttingComplete(true, {}, {});
    // The game start is sent from the transfer's callback, which needs messages to flow; the
    // exchanges in the wait below provide them.
    other.SendStateSavedata(hostState, [this](bool /*success*/, ByteView state) {
        sentState.assign(state.begin(), state.end());
        other.SendGameStart([](bool /*success*/) {});
    });
    const bool started = _App.WaitUntil([&] {
        Exchange(0);
        return Own().GetNetplayState() == LoopbackBattle::kNetplayState::run && Gamer(_App).IsPlaying();
    });
    if (!started) throw std::runtime_error("The match does not start");
}

void NetworkMatch::Play(std::uint32_t otherInput, int delay) {
    std::uint32_t input1 = 0;
    std::uint32_t input2 = 0;
    other.Netplay_LocalInput(otherInput, input1, input2);
    // The exchange comes before the step, so the application plays its frame with whatever has
    // just arrived.
    Exchange(delay);
    _App.Step();
}

void NetworkMatch::Exchange(int delay) {
    Own().CarryTo(other);
    other.Process();
    other.Netplay_DoPoll();
    other.CarryTo(Own(), [delay] { return std::vector{delay}; });
}

}  // namespace test

#pragma once

#include <cstdint>

#include "support/network/loopback_battle.h"
#include "support/players/gamer.h"

namespace test {

/// The application in network mode, with a transport in place of the empty one, and the device at its other end.
class NetworkMatch {
public:
    /// Starts the application; `host` is its own side.
    NetworkMatch(App& app, bool host);

    /// The application's transport.
    static LoopbackBattle& Own();
    /// Reports an opponent, goes through the state transfer and the start, and waits for the first frame of play.
    /// As the guest, the application is sent `hostState`.
    void Connect(const QX_Framework::Bytes& hostState = {});
    /// Both devices play a frame. What the other one sends arrives that many frames late.
    void Play(std::uint32_t otherInput, int delay = 0);

    LoopbackBattle other;
    /// What the other device received, as the guest.
    QX_Framework::Bytes sentState;

private:
    void Exchange(int delay);

    App& _App;
};

}  // namespace test

// The input is a run of records: a type, a length, and that many bytes of a packet. One frame is played after each.

#include <algorithm>

#include "support/app.h"
#include "support/network/loopback_battle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace QX_Framework;
    static test::App app({.start = false});
    const engine::Engine engine(app.Host());
    test::LoopbackBattle battle(size % 2 == 0);
    battle.StartNetplay();

    for (ByteView rest(data, size); rest.size() >= 2;) {
        const ByteView packet = rest.subspan(2, std::min<std::size_t>(rest[1], rest.size() - 2));
        battle.Receive({{.infoType = static_cast<Network::PaketType>(rest[0])}, {packet.begin(), packet.end()}});
        battle.Netplay_DoPoll();
        std::uint32_t host = 0;
        std::uint32_t guest = 0;
        battle.Netplay_LocalInput(rest[1], host, guest);
        rest = rest.subspan(2 + packet.size());
    }
    return 0;
}

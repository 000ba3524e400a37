/*
 * Tests netplay with rollback inside one process, with packets carried by hand between battles.
 * Peer plays a game whose state is a hash of the inputs so far, so that a wrong input shows in the
 * later states. Its Play polls first, which may run old frames again, then corrects its states and
 * adds the new frame. Other tests feed a lone host crafted messages through Hear to reach the
 * limits of its queues, or drive Sync and NetplayEndPoint directly.
 */
#include <limits>
#include <random>

#include <gmock/gmock.h>

#include "support/app.h"
#include "support/network/loopback_battle.h"

namespace QX_Framework::Network {
namespace {

using PacketClass::InputMessage;
using testing::ElementsAre;

// The order of the inputs counts: Next(0, 1, 2) is 1'000'005 and Next(0, 2, 1) is 2'000'007.
// Overflow wraps, and as the factor is odd, two different states stay different under equal
// inputs.
std::uint64_t Next(std::uint64_t state, std::uint32_t input1, std::uint32_t input2) {
    return (state * 1'000'003 + input1) * 1'000'003 + input2;
}

/// A device whose game is a number that every input changes for good.
struct Peer {
    explicit Peer(bool host) : battle(host) {
        // As the play flow does, it keeps its own states and goes back by the number of frames that run again.
        battle.Netplay_CB_LoadFrame.Add(this, [this](ByteView /*buffer*/) { ++rollbacks; });
        battle.Netplay_CB_AdvancedFrame.Add(this, [this](std::uint32_t input1, std::uint32_t input2) {
            again.push_back({input1, input2});
        });
        battle.CallNetworkError([this](int code) { errors.push_back(code); });
        battle.StartNetplay();
    }

    void Play(std::uint32_t input) {
        battle.Process();
        battle.Netplay_DoPoll();
        // The poll has filled again with the inputs of the rerun frames. With 6 states and 2 rerun
        // frames, the last 2 are cut and computed anew from the fourth, and the new frame makes 7.
        states.resize(states.size() - again.size());
        for (const auto& [input1, input2] : std::exchange(again, {})) {
            states.push_back(Next(states.back(), input1, input2));
        }
        battle.Netplay_LocalInput(input, played[0], played[1]);
        states.push_back(Next(states.back(), played[0], played[1]));
    }

    void Hear(const InputMessage& message) {
        battle.Receive({{.infoType = PaketType::netplay_InputMessage}, InputMessage::Convert(message)});
    }
    int LastAcknowledged() const { return InputMessage::Export(battle.sent.back().data).value()._AckFrame; }

    test::LoopbackBattle battle;
    /// Before each frame.
    std::vector<std::uint64_t> states{0};
    std::array<std::uint32_t, 2> played{};
    std::vector<std::array<std::uint32_t, 2>> again;
    int rollbacks = 0;
    std::vector<int> errors;
};

class Rollback : public testing::Test {
protected:
    // Declared before host, so that the app exists while a Peer is built and destroyed.
    test::App app{test::Bare()};
    Peer host{true};
};

TEST_F(Rollback, TwoPeersOnABadLineAgreeOnEveryConfirmedFrame) {
    constexpr int frames = 100'000;
    std::mt19937 random(1);
    // Loses up to two packets in a row, and sends the others once or twice, each copy up to three frames late.
    const auto badLine = [&](int& lost) {
        return [&]() -> std::vector<int> {
            // A packet can be lost while fewer than two before it were, so the third in a row gets
            // through. An empty list of delays stands for a loss.
            lost = lost < 2 && random() % 4 == 0 ? lost + 1 : 0;
            std::vector<int> delays(lost > 0 ? 0 : 1 + random() % 2);
            for (int& delay : delays) delay = static_cast<int>(random() % 4);
            return delays;
        };
    };

    Peer guest(false);
    std::array<int, 2> lost{};
    std::array<std::uint32_t, 2> held{};
    std::vector<std::uint64_t> truth{0};
    for (int frame = 0; frame < frames + NetworkBattle::PredictionFrames; ++frame) {
        // The two sides use separate bits, so inputs credited to the wrong player would change the
        // states.
        if (random() % 5 == 0) held[0] = random() & 0x7FF;
        if (random() % 5 == 0) held[1] = random() & 0x3FF800;
        truth.push_back(Next(truth.back(), held[0], held[1]));
        host.Play(held[0]);
        guest.Play(held[1]);
        // Both have played already, so even a packet without delay is heard in the next frame at
        // the earliest.
        host.battle.CarryTo(guest.battle, badLine(lost[0]));
        guest.battle.CarryTo(host.battle, badLine(lost[1]));
    }
    for (const Peer* peer : {&host, &guest}) {
        EXPECT_THAT(peer->errors, testing::IsEmpty());
        EXPECT_GT(peer->rollbacks, frames / 10);
        ASSERT_EQ(peer->states.size(), truth.size());
        // The states of the extra frames at the end may still rest on predicted input and are not
        // compared.
        EXPECT_TRUE(std::equal(truth.begin(), truth.begin() + frames, peer->states.begin()));
    }
}

TEST_F(Rollback, APeerThatFallsSilentIsPredictedForTheWindowAndThenDisconnected) {
    host.Hear({._PendingContorllers = std::vector<std::uint32_t>(11, 0x800)});
    // Input is known for frames 0 to 10, and frames 11 to 17 repeat the last one, 0x800. Two
    // frames later the guest is disconnected and its input is 0.
    for (int frame = 0; frame <= 17; ++frame) host.Play(1);
    EXPECT_THAT(host.played, ElementsAre(1, 0x800));
    EXPECT_THAT(host.errors, testing::IsEmpty());

    host.Play(1);
    host.Play(1);
    EXPECT_THAT(host.played, ElementsAre(1, 0));
    EXPECT_THAT(host.errors, ElementsAre(1));
    EXPECT_EQ(host.battle.GetBaseDisconnectError(), 10);
    EXPECT_EQ(host.battle.GetDebugViewStr(), "-10");
}

TEST_F(Rollback, InputThatTheQueueCannotHoldIsNeitherTakenNorAcknowledged) {
    // The queue holds frames 0 to 31 at first, so 32 is the nearest start that is too far ahead.
    // At the largest int, adding the number of inputs would overflow.
    for (const int start : {std::numeric_limits<int>::max(), 2'000'000'000, 32, -1, std::numeric_limits<int>::min()}) {
        host.Hear({._StartFrame = start, ._PendingContorllers = {5, 5, 5}});
    }
    host.Hear({._ConnectStatus = {{}}, ._PendingContorllers = {5}});
    host.Play(0);
    EXPECT_EQ(host.LastAcknowledged(), -1);

    InputMessage flood;
    for (std::uint32_t frame = 0; frame < 1000; ++frame) flood._PendingContorllers.push_back(frame);
    host.Hear(flood);
    host.Play(0);
    EXPECT_EQ(host.LastAcknowledged(), 31);
    for (int frame = 2; frame < 1000; ++frame) {
        // Without this acknowledgement the host's pending inputs would fill their ring and end the
        // match early. The flood begins at frame 0 again, and playing a frame makes room for a
        // further input.
        flood._AckFrame = frame - 1;
        host.Hear(flood);
        host.Play(0);
        ASSERT_EQ(host.played[1], frame);
    }
}

TEST_F(Rollback, APeerThatNeverAcknowledgesIsDisconnectedWhenThePendingInputsFillTheirRing) {
    int frame = 0;
    for (; host.errors.empty() && frame < 100; ++frame) {
        host.Hear({._StartFrame = frame, ._AckFrame = -1, ._PendingContorllers = {0}});
        host.Play(1);
    }
    // Frames 0 to 31 leave 32 inputs unacknowledged, and that of frame 32 finds no room. The loop
    // then counts once more before it ends.
    EXPECT_EQ(frame, 33);
    EXPECT_EQ(InputMessage::Export(host.battle.sent.back().data).value()._PendingContorllers.size(), 32U);
}

TEST_F(Rollback, AFullReceiveRingDropsTheNewPacket) {
    host.Hear({._PendingContorllers = {7}});
    // With the input above, 511 packets fit. The next is refused, and the first is still there to
    // be read.
    for (int packet = 1; packet < 511; ++packet) ASSERT_TRUE(host.battle.Receive({}));
    EXPECT_FALSE(host.battle.Receive({}));
    host.Play(0);
    EXPECT_EQ(host.played[1], 7U);
}

TEST_F(Rollback, ARollbackToAFrameThatIsGoneEndsInARefusalThatDisconnects) {
    Sync sync({.Callbacks = {[](SavedFrame&) {}, [](ByteView, int) {}, [] {}}});
    for (int frame = 0; frame < 20; ++frame) sync.IncrementFrame();
    sync.SetLastConfirmedFrame(19);
    // The simulation stands at frame 20, so frame 3 is 17 frames back and no longer saved. The
    // failed attempt must not leave the rollback state set, and the refused input is what tells
    // the caller.
    sync.AdjustSimulation(3);
    GameInput added;
    EXPECT_FALSE(sync.InRollback());
    EXPECT_FALSE(sync.AddLocalInput(0, {}, added));
}

TEST_F(Rollback, TheHandshakeTakesFiveRepliesWithTheRightNonce) {
    const std::vector<ConnectStatus> status(2);
    const Sync sync({});
    Bytes request;
    NetplayEndPoint endPoint(1, status, 8, [&](ByteView data, PaketType) { request.assign(data.begin(), data.end()); });
    std::string events;
    endPoint.OnConnected.Add(this, [&] { events += "connected "; });
    endPoint.OnSynchronizing.Add(
        this, [&](int total, int count) { events += std::to_string(count) + "/" + std::to_string(total) + " "; });
    endPoint.OnSynchronized.Add(this, [&] { events += "done"; });

    endPoint.Synchronize();
    for (int round = 0; round < 5; ++round) {
        // A reply with the wrong nonce changes nothing. The host's reply to the latest request is
        // the one that counts, and the fifth reports done instead of 5/5.
        endPoint.OnMsg(PaketType::netplay_SyncReplyMessage, Bytes(4, 0xFF), sync);
        EXPECT_EQ(endPoint.GetState(), NetplayEndPoint::State::Syncing);
        host.battle.Receive({{.infoType = PaketType::netplay_SyncRequestMessage}, request});
        host.battle.Netplay_DoPoll();
        endPoint.OnMsg(host.battle.sent.back().header.infoType, host.battle.sent.back().data, sync);
    }
    EXPECT_EQ(events, "connected 1/5 2/5 3/5 4/5 done");
}

}  // namespace
}  // namespace QX_Framework::Network

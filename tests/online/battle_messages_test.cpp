/*
 * Checks the bytes of the battle messages, the passing of a saved state between two players, and
 * the waiting text. Convert writes a message as bytes and Export reads it back, giving no value
 * when the bytes do not fit. In the transfer tests the two ends are joined by hand: what one has
 * sent lies in its list until it is carried to the other.
 */
#include <gmock/gmock.h>

#include "online/battle/network_message.h"
#include "online/battle/packet_utility.h"
#include "support/app.h"
#include "support/network/loopback_battle.h"

namespace QX_Framework::Network {
namespace {

using namespace PacketClass;
using testing::ElementsAre;

// The bytes in order: the count 2; the inputs -1 and 0x102, each followed by a flag byte; the
// numbers 7 and -2; a flag of 1; then a second count of 2 with the words 0x80000001 and 0x10. That
// makes 35 bytes.
const Bytes TwoInputs{0,    0,    0,    2,    0xFF, 0xFF, 0xFF, 0xFF, 0, 0,    0, 1, 2, 1, 0, 0, 0,   7,
                      0xFF, 0xFF, 0xFF, 0xFE, 1,    0,    0,    0,    2, 0x80, 0, 0, 1, 0, 0, 0, 0x10};

TEST(BattleMessages, TravelBigEndianInTheirFixedLayouts) {
    EXPECT_THAT(SyncRequestMessage::Convert({0x01020304}), ElementsAre(1, 2, 3, 4, 0));
    EXPECT_THAT(SyncReplyMessage::Convert({0x01020304}), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(InputAckMessage::Export(Bytes{0xFF, 0xFF, 0xFF, 0xFE}).value()._AckFrame, -2);
    EXPECT_EQ(InputMessage::Convert({}).size(), 27U);
    // The order of the bytes is turned round, not that of the bits within them.
    EXPECT_EQ(PacketUtility::BitReverse(0x01020380U), 0x80030201U);
    EXPECT_EQ(PacketUtility::BitReverse(std::int32_t{1}), 0x01000000);
    EXPECT_EQ(InputMessage::Convert({{{-1, false}, {0x102, true}}, 7, -2, true, {0x80000001, 0x10}}), TwoInputs);

    // Byte 13 is the flag of the second input. Reading does not keep it, so the 1 comes back as 0.
    Bytes withoutFlag = TwoInputs;
    withoutFlag[13] = 0;
    EXPECT_EQ(InputMessage::Convert(InputMessage::Export(TwoInputs).value()), withoutFlag);
}

TEST(BattleMessages, OneThatIsShortOrOverstatesACountIsNotRead) {
    // Every shorter beginning is refused, the empty one included. The small messages accept more
    // bytes than they need.
    for (std::size_t size = 0; size < TwoInputs.size(); ++size) {
        const ByteView part = ByteView(TwoInputs).first(size);
        EXPECT_FALSE(InputMessage::Export(part)) << size;
        EXPECT_EQ(SyncRequestMessage::Export(part).has_value(), size >= 5);
        EXPECT_EQ(SyncReplyMessage::Export(part).has_value(), size >= 4);
        EXPECT_EQ(InputAckMessage::Export(part).has_value(), size >= 4);
    }
    // Bytes 0 and 23 are the highest of the two counts. 0x40 makes the second 0x40000002, whose
    // size in four-byte words would wrap round to 8 in 32 bits; 0x80 makes a count negative if it
    // is read as signed.
    for (const std::size_t count : {0, 23}) {
        for (const std::uint8_t highByte : {0x40, 0x80}) {
            Bytes overstated = TwoInputs;
            overstated[count] = highByte;
            EXPECT_FALSE(InputMessage::Export(overstated));
        }
    }
}

TEST(StateTransfer, TheHostSendsTheFirstChunkAndTheTransportTheRest) {
    const test::App app(test::Bare());
    const Bytes state{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    test::LoopbackBattle host(true);
    test::LoopbackBattle guest(false);
    host.chunkSize = 4;
    Bytes received;
    host.SendStateSavedata(state, [](bool, ByteView) {});
    // The guest has no state to give. Its call sends nothing and leaves the callback that will
    // receive the host's.
    guest.SendStateSavedata({}, [&](bool, ByteView data) { received.assign(data.begin(), data.end()); });
    EXPECT_TRUE(guest.sent.empty());
    ASSERT_EQ(host.sent.size(), 1U);
    EXPECT_EQ(static_cast<int>(host.sent[0].header.infoType), 8);
    // Ten bytes in chunks of four make three chunks. The data starts with the index 0 and the
    // total 3, then come the first four bytes of the state.
    EXPECT_THAT(host.sent[0].data, ElementsAre(0, 0, 0, 0, 0, 0, 0, 3, 1, 2, 3, 4));

    // The host must send its remaining chunks before they are carried over, and the guest joins
    // them in its own Process.
    host.Process();
    host.CarryTo(guest);
    guest.Process();
    EXPECT_EQ(received, state);
}

TEST(StateTransfer, FailsThroughItsCallbackWithoutAChunkSizeOrAState) {
    for (const auto& [chunkSize, state] : {std::pair{0U, Bytes{1}}, {4U, Bytes{}}}) {
        test::LoopbackBattle host(true);
        host.chunkSize = chunkSize;
        std::vector<bool> answers;
        host.SendStateSavedata(state, [&](bool success, ByteView) { answers.push_back(success); });
        // The refusal comes once and before the call returns, as nothing is processed in between.
        EXPECT_THAT(answers, ElementsAre(false));
        EXPECT_TRUE(host.sent.empty());
    }
}

TEST(MatchingMessage, CountsItsDotsUpOnceASecond) {
    test::App app(test::Bare());
    engine::Node& node = test::AddCanvas();
    auto& dots = node.AddChild("Message").Add<engine::Text>();
    auto& state = node.AddChild("State").Add<engine::Text>();
    auto& message = node.Add<NetworkMessage>(dots, state);
    message.SetMatchingMessage("Searching");
    message.SetNetStateMessage("Online");
    message.Open();
    // Half a second puts the checks in the middle of the steps, at 0.5, 1.5, 2.5 and 3.5 seconds,
    // away from the moments when the dots change.
    app.Wait(0.5F);
    for (const char* text : {"Searching.", "Searching..", "Searching...", "Searching"}) {
        EXPECT_EQ(dots.GetText(), text);
        app.Wait(1);
    }
    EXPECT_EQ(state.GetText(), "Online");
}

}  // namespace
}  // namespace QX_Framework::Network

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bytes.h"

namespace QX_Framework::Network {

/// Travels beside each message. Those without a message class below are a transport's to use.
enum class PaketType : std::uint8_t {
    non = 0,
    heartBeat = 1,
    statesaveSend = 8,
    statesaveRequest,
    gameStart,
    gameStartRequest,
    controllerHostSend,
    controllerGestSend,
    controllerHostSend2,
    requestFreamController,
    netplay_SyncRequestMessage,
    netplay_SyncReplyMessage,
    netplay_RollbackConnectStatus,
    netplay_InputAckMessage,
    netplay_InputMessage,
    netplay_KeepAliveMessage,
    netplay_QualityReplyMessage,
    netplay_QualityReportMessage,
    num,
};

/// The messages of a match, with their fields in the order in which they travel. `Convert` gives a message's bytes;
/// `Export` reads them, and is empty for data that is shorter than it claims to be.
namespace PacketClass {

struct Header {
    /// All but the type is the transport's own.
    struct Infomation {
        std::uint32_t userId = 0;
        std::int64_t sendId = 0;
        PaketType infoType = PaketType::non;
        std::int32_t payloadOffset = 0;
        std::int64_t sendTime = 0;  // in ticks
    };
};

/// One message as it was received.
struct Packet {
    Header::Infomation header;
    Bytes data;
};

struct SyncRequestMessage {
    std::uint32_t _RandomRequest = 0;
    std::uint8_t _RemoteEndpoint = 0;

    static Bytes Convert(const SyncRequestMessage& message);
    static std::optional<SyncRequestMessage> Export(ByteView data);
};

struct SyncReplyMessage {
    std::uint32_t _RandomReply = 0;

    static Bytes Convert(const SyncReplyMessage& message);
    static std::optional<SyncReplyMessage> Export(ByteView data);
};

struct InputAckMessage {
    std::int32_t _AckFrame = 0;

    static std::optional<InputAckMessage> Export(ByteView data);
};

/// Travels only within an `InputMessage`.
struct RollbackConnectStatus {
    std::int32_t _LastFream = 0;
    bool _Disconnected = false;  // always read as false

    static Bytes Convert(const RollbackConnectStatus& status);
    static std::optional<RollbackConnectStatus> Export(ByteView data);
};

/// Each of the two lists travels behind its length.
struct InputMessage {
    std::vector<RollbackConnectStatus> _ConnectStatus = std::vector<RollbackConnectStatus>(2);
    std::int32_t _StartFrame = 0;
    std::int32_t _AckFrame = 0;  // the last frame that the sender has received
    bool _DisconnectRequested = false;
    /// For the frames from `_StartFrame` on.
    std::vector<std::uint32_t> _PendingContorllers;

    static Bytes Convert(const InputMessage& message);
    static std::optional<InputMessage> Export(ByteView data);
};

/// One chunk of the state from which both boards start.
struct EmuraterStateSave {
    std::uint32_t _SplitCount = 0;  // this chunk's index
    std::uint32_t _SplitTotalNum = 0;
    Bytes _StateSave;

    static Bytes Convert(const EmuraterStateSave& message);
};

}  // namespace PacketClass
}  // namespace QX_Framework::Network

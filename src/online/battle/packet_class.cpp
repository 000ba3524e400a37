/*
 * Turns messages into bytes and back. A `Convert` chains its fields through a `Writer`, and an
 * `Export` takes them off the front of the data with a `Reader` in the same order, so a change to
 * one needs the same change in the other. A `Reader` does not stop at a shortage: it goes on with
 * zeros, and `IfWhole` refuses the finished message. Bytes left over after the last field are
 * ignored.
 */
#include "online/battle/packet_class.h"

#include <utility>

#include "online/battle/packet_utility.h"

namespace QX_Framework::Network::PacketClass {
namespace {

constexpr std::size_t WordSize = sizeof(PacketUtility::Word);
// Four bytes of frame number and one for the flag, so 5; the list in an `InputMessage` is cut up
// by this size.
constexpr std::size_t StatusSize = WordSize + 1;

struct Writer {
    Bytes bytes;

    Writer& Block(ByteView block) {
        bytes.insert(bytes.end(), block.begin(), block.end());
        return *this;
    }
    Writer& Word(std::uint32_t value) { return Block(PacketUtility::GetByteFromUInt32(value)); }
    Writer& Byte(std::uint8_t value) { return Block({&value, 1}); }
};

/// Gives zeros beyond the end of the data, and remembers that it did.
class Reader {
public:
    explicit Reader(ByteView data) : _Rest(data) {}

    ByteView Block(std::size_t size) {
        if (size > _Rest.size()) return Fail(ByteView());
        return std::exchange(_Rest, _Rest.subspan(size)).first(size);
    }
    std::uint32_t Word() {
        std::size_t end = 0;
        return PacketUtility::GetUInt32FromByte(Block(WordSize), 0, end).value_or(0);
    }
    std::int32_t Int() { return static_cast<std::int32_t>(Word()); }
    std::uint8_t Byte() {
        const ByteView block = Block(1);
        return block.empty() ? 0 : block.front();
    }
    /// The length of a list whose entries must all follow.
    std::size_t Count(std::size_t entrySize) {
        // Checked before the caller resizes its list, so a false length cannot ask for more
        // entries than the data can hold. With 12 bytes left and entries of 5, a count of 2
        // passes, while 3 or a negative one gives 0 and spoils the message.
        const std::int32_t count = Int();
        return count >= 0 && std::cmp_less_equal(count, _Rest.size() / entrySize) ? count : Fail(0);
    }

    template <class Message>
    std::optional<Message> IfWhole(Message message) const {
        return _Whole ? std::optional(std::move(message)) : std::nullopt;
    }

private:
    template <class T>
    T Fail(T nothing) {
        _Whole = false;
        return nothing;
    }

    ByteView _Rest;
    bool _Whole = true;
};

}  // namespace

Bytes SyncRequestMessage::Convert(const SyncRequestMessage& message) {
    return Writer().Word(message._RandomRequest).Byte(message._RemoteEndpoint).bytes;
}

std::optional<SyncRequestMessage> SyncRequestMessage::Export(ByteView data) {
    Reader reader(data);
    // Braces evaluate from left to right, so the word is read before the byte, and both before
    // `IfWhole` looks at the flag.
    return reader.IfWhole(SyncRequestMessage{reader.Word(), reader.Byte()});
}

Bytes SyncReplyMessage::Convert(const SyncReplyMessage& message) {
    return Writer().Word(message._RandomReply).bytes;
}

std::optional<SyncReplyMessage> SyncReplyMessage::Export(ByteView data) {
    Reader reader(data);
    return reader.IfWhole(SyncReplyMessage{reader.Word()});
}

std::optional<InputAckMessage> InputAckMessage::Export(ByteView data) {
    Reader reader(data);
    return reader.IfWhole(InputAckMessage{reader.Int()});
}

Bytes RollbackConnectStatus::Convert(const RollbackConnectStatus& status) {
    return Writer().Word(status._LastFream).Byte(status._Disconnected).bytes;
}

std::optional<RollbackConnectStatus> RollbackConnectStatus::Export(ByteView data) {
    Reader reader(data);
    const RollbackConnectStatus status{._LastFream = reader.Int()};
    // Read only to require the flag's byte and pass over it; its value is dropped.
    reader.Byte();
    return reader.IfWhole(status);
}

Bytes InputMessage::Convert(const InputMessage& message) {
    Writer writer;
    // Two statuses and three controllers make 4 + 10 + 9 + 4 + 12 = 39 bytes.
    writer.Word(message._ConnectStatus.size());
    for (const auto& status : message._ConnectStatus) writer.Block(RollbackConnectStatus::Convert(status));
    writer.Word(message._StartFrame).Word(message._AckFrame).Byte(message._DisconnectRequested);
    writer.Word(message._PendingContorllers.size());
    for (const std::uint32_t controller : message._PendingContorllers) writer.Word(controller);
    return std::move(writer.bytes);
}

std::optional<InputMessage> InputMessage::Export(ByteView data) {
    Reader reader(data);
    InputMessage message;
    message._ConnectStatus.resize(reader.Count(StatusSize));
    for (auto& status : message._ConnectStatus) {
        // `Count` has made sure that each block is full, so the fallback is never used.
        status = RollbackConnectStatus::Export(reader.Block(StatusSize)).value_or(status);
    }
    message._StartFrame = reader.Int();
    message._AckFrame = reader.Int();
    message._DisconnectRequested = reader.Byte() != 0;
    message._PendingContorllers.resize(reader.Count(WordSize));
    for (std::uint32_t& controller : message._PendingContorllers) controller = reader.Word();
    return reader.IfWhole(std::move(message));
}

Bytes EmuraterStateSave::Convert(const EmuraterStateSave& message) {
    // The state carries no length: it is whatever follows the first 8 bytes.
    return Writer().Word(message._SplitCount).Word(message._SplitTotalNum).Block(message._StateSave).bytes;
}

}  // namespace QX_Framework::Network::PacketClass

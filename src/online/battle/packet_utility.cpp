/*
 * Packs and unpacks integers by shifting, so the result does not depend on the machine's own byte
 * order.
 */
#include "online/battle/packet_utility.h"

namespace QX_Framework::Network {

PacketUtility::Word PacketUtility::GetByteFromUInt32(std::uint32_t value) {
    const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

std::optional<std::uint32_t> PacketUtility::GetUInt32FromByte(ByteView data, std::size_t startOfset,
                                                              std::size_t& endOfset) {
    // The first test keeps the unsigned subtraction from wrapping.
    if (startOfset > data.size() || data.size() - startOfset < sizeof(Word)) return std::nullopt;
    std::uint32_t value = 0;
    // The bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258.
    for (const std::uint8_t byte : data.subspan(startOfset, sizeof(Word))) value = value << 8 | byte;
    endOfset = startOfset + sizeof(Word);
    return value;
}

}  // namespace QX_Framework::Network

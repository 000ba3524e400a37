#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "framework/bytes.h"

namespace QX_Framework::Network {

/// Integers as they travel: four bytes, the most significant first.
struct PacketUtility {
    using Word = std::array<std::uint8_t, 4>;

    static Word GetByteFromUInt32(std::uint32_t value);
    static Word GetByteFromInt(std::int32_t value) { return GetByteFromUInt32(static_cast<std::uint32_t>(value)); }

    // These two are empty, and leave `endOfset` alone, when the data ends too early.
    static std::optional<std::uint32_t> GetUInt32FromByte(ByteView data, std::size_t startOfset, std::size_t& endOfset);
    static std::optional<std::int32_t> GetIntFromByte(ByteView data, std::size_t startOfset, std::size_t& endOfset) {
        return GetUInt32FromByte(data, startOfset, endOfset);
    }

    // These two reverse the order of the bytes, not of the bits.
    static std::uint32_t BitReverse(std::uint32_t value) { return __builtin_bswap32(value); }
    static std::int32_t BitReverse(std::int32_t value) {
        return static_cast<std::int32_t>(BitReverse(static_cast<std::uint32_t>(value)));
    }
};

}  // namespace QX_Framework::Network

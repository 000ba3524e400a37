#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace QX_Framework {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

}  // namespace QX_Framework

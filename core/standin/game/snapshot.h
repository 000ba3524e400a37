#pragma once

#include <optional>
#include <span>

#include "standin/game/state.h"

namespace standin {

/// The state's bytes, then their checksum.
constexpr int SnapshotSize = sizeof(State) + sizeof(std::uint64_t);

void WriteSnapshot(const State& state, std::span<std::uint8_t, SnapshotSize> bytes);
/// Nothing if the bytes are damaged, of another version, or hold a state that the game cannot be in.
std::optional<State> ReadSnapshot(std::span<const std::uint8_t, SnapshotSize> bytes);

}  // namespace standin

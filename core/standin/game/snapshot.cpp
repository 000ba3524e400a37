/*
 * Copies the whole state to and from raw bytes, with a checksum behind them. Writing copies the
 * state, then sums the copy; reading sums the bytes again, then checks the ranges of the fields,
 * and gives a state only if both tests pass. The struct's own layout is the format, so changing
 * its fields changes what a snapshot holds.
 */
#include "standin/game/snapshot.h"

#include <cstring>
#include <type_traits>

#include "standin/game/course.h"

namespace standin {
namespace {

// Padding bytes have no fixed value, so they could also change the checksum from one copy to the
// next.
static_assert(std::has_unique_object_representations_v<State>, "padding would make equal states differ");

/// Raise it whenever the meaning of the state's bytes changes: older snapshots then fail the checksum.
constexpr std::uint64_t Version = 1;

/// 64-bit FNV-1a, begun from the version.
std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t sum = 0xCBF29CE484222325 + Version;
    for (const std::uint8_t byte : bytes) sum = (sum ^ byte) * 0x100000001B3;
    return sum;
}

bool UpTo(int most, std::initializer_list<int> values) {
    return std::ranges::all_of(values, [most](int value) { return value >= 0 && value <= most; });
}

// Two comparisons instead of std::abs, which overflows for the lowest int.
bool Around(int most, int value) {
    return value >= -most && value <= most;
}

template <class Enum>
bool IsNamed(Enum value) {
    // Works for enums that start at zero and end in `Count`, which itself is refused.
    return value >= Enum{} && value < Enum::Count;
}

template <class Mover>
bool IsOnCourse(const Mover& mover) {
    return UpTo(GoalZ + StageLength, {mover.z}) && Around(VergeHalfWidth, mover.x) && Around(FullLean, mover.lean) &&
           UpTo(TurboSpeed, {mover.speed});
}

bool IsSoundRider(const Rider& rider) {
    // If one of the counters held to three seconds is ever started above 180 frames, genuine
    // snapshots are refused.
    return IsOnCourse(rider) && IsNamed(rider.seat) && IsNamed(rider.notice) &&
           UpTo(MaxScore, {rider.score, rider.noticeValue}) && UpTo(MaxClock, {rider.clock}) &&
           UpTo(FullTurbo, {rider.turbo}) && UpTo(MaxChain, {rider.chain}) &&
           UpTo(FrameWrap, {rider.seatFrames, rider.continuesUsed}) &&
           UpTo(3 * Second,
                {rider.boostFrames, rider.crashFrames, rider.shieldFrames, rider.gemFrames, rider.noticeFrames});
}

bool IsSoundRival(const Rival& rival) {
    // A negative livery would give a negative remainder in CruisingSpeed.
    return IsOnCourse(rival) && IsNamed(rival.vehicle) && Around(VergeHalfWidth, rival.targetX) && rival.livery >= 0;
}

bool IsSoundRanking(const Ranking& entry) {
    return UpTo(MaxScore, {entry.score}) && UpTo(StageCount, {entry.stage}) && UpTo(PlayerCount, {entry.player});
}

/// Anyone can compute a checksum, so every value that indexes a table or could overflow is checked too.
bool IsSound(const State& state) {
    return IsNamed(state.screen) && UpTo(FrameWrap, {state.frame, state.screenFrames}) &&
           UpTo(MaxCredits, {state.credits}) && UpTo(StageCount - 1, {state.demoCount}) &&
           UpTo(1, {state.finished, state.raceBegun}) && UpTo(MaxScore, {state.recordToBeat, state.bestOfGame}) &&
           std::ranges::all_of(state.riders, IsSoundRider) && std::ranges::all_of(state.rivals, IsSoundRival) &&
           std::ranges::all_of(state.memory.table, IsSoundRanking);
}

}  // namespace

void WriteSnapshot(const State& state, std::span<std::uint8_t, SnapshotSize> bytes) {
    std::memcpy(bytes.data(), &state, sizeof state);
    const std::uint64_t sum = Checksum(bytes.first<sizeof state>());
    std::memcpy(&bytes[sizeof state], &sum, sizeof sum);
}

std::optional<State> ReadSnapshot(std::span<const std::uint8_t, SnapshotSize> bytes) {
    // The copy comes first because the checks need typed fields; a scoped enum can hold any int,
    // so IsNamed can test it afterwards.
    State state;
    std::uint64_t sum = 0;
    std::memcpy(&state, bytes.data(), sizeof state);
    std::memcpy(&sum, &bytes[sizeof state], sizeof sum);
    if (sum != Checksum(bytes.first<sizeof state>()) || !IsSound(state)) return std::nullopt;
    return state;
}

}  // namespace standin

// The stand-in behind the C interface.
#include "morvane.h"

#include "standin/audio/synthesiser.h"
#include "standin/game/cabinet.h"
#include "standin/game/snapshot.h"
#include "standin/video/picture.h"

namespace {

using namespace standin;

/// The interface has no handle, so the process has this one board.
struct Board {
    State state;
    Synthesiser synthesiser;
    Pixels pixels{};
    // True while `pixels` shows the present state: Change clears it, and the next request for the
    // picture draws again.
    bool drawn = false;
} board;

/// The state, for a change that may show in the picture.
State& Change() {
    board.drawn = false;
    return board.state;
}

void Replace(const State& state) {
    Change() = state;
    board.synthesiser = {};
}

}  // namespace

// Region, switches, mode and score table go back to their defaults too, so they have to be set
// after this call.
int32_t MORVANE_Start() {
    Replace({});
    return 1;
}

int32_t MORVANE_End() {
    Replace({});
    return 1;
}

void MORVANE_SetRegionCode(MORVANE_REGION_ID region) {
    Change().memory.region = region;
}

void MORVANE_SetHardDip(uint32_t hardDip) {
    Change().memory.hardDip = hardDip;
}

void MORVANE_SetGameMode(int32_t gameMode) {
    Change().memory.mode = gameMode;
}

void MORVANE_GetSoftDip(MORVANE_SOFTDIP* softDip) {
    if (softDip) *softDip = board.state.memory.softDip;
}

void MORVANE_SetSoftDip(const MORVANE_SOFTDIP* softDip) {
    if (softDip) Change().memory.softDip = *softDip;
}

void MORVANE_Reset() {
    // Copies the memory into a new state before the old one is overwritten; the rest starts from
    // its defaults.
    Replace({.memory = board.state.memory});
}

void MORVANE_ResetScoreRanking() {
    // Set before the reset, which carries the memory over, table included.
    Change().memory.table = Memory{}.table;
    MORVANE_Reset();
}

int32_t MORVANE_GetStateSize() {
    return SnapshotSize;
}

int32_t MORVANE_SaveState(uint8_t* bytes, int32_t size) {
    if (!bytes || size != SnapshotSize) return 0;
    WriteSnapshot(board.state, std::span<uint8_t, SnapshotSize>(bytes, SnapshotSize));
    return 1;
}

// A snapshot brings its own memory, so region, switches and score table change with it. If it is
// refused, the running game stays as it was.
int32_t MORVANE_LoadState(const uint8_t* bytes, int32_t size) {
    if (!bytes || size != SnapshotSize) return 0;
    const auto state = ReadSnapshot(std::span<const uint8_t, SnapshotSize>(bytes, SnapshotSize));
    if (!state) return 0;
    // The synthesiser plays on, so that a rollback does not restart the music.
    Change() = *state;
    return 1;
}

void MORVANE_SetButtons(uint32_t buttons) {
    // Not through Change: StepFrame marks the picture stale anyway.
    board.state.buttons = buttons;
}

void MORVANE_StepFrame() {
    Step(Change());
}

void MORVANE_GetAudio(int16_t* buffer, int32_t frames) {
    // Two samples a frame: 100 frames need room for 200 values.
    if (buffer && frames > 0) board.synthesiser.Render(board.state, {buffer, 2 * static_cast<std::size_t>(frames)});
}

const uint8_t* MORVANE_GetFrameBuffer() {
    if (!board.drawn) DrawPicture(board.state, board.pixels);
    board.drawn = true;
    // The pointer is to the board's own pixels, which a later call may draw over.
    return reinterpret_cast<const uint8_t*>(board.pixels.data());
}

int32_t MORVANE_IsSkipFrame() {
    return board.state.screen == Screen::Boot;
}

void MORVANE_GetStatus(MORVANE_STATUS* status) {
    if (status) *status = StatusOf(board.state);
}

int32_t MORVANE_IsGameFinished() {
    return board.state.finished;
}

int32_t MORVANE_IsRecordHiScore() {
    return board.state.IsRecord();
}

uint32_t MORVANE_GetHiScore() {
    // Eight decimal digits fit the 32 bits, and MaxScore has eight: 12345 becomes 0x00012345.
    return ToBcd(board.state.HiScore());
}

int32_t MORVANE_TarvoskTimerActivate() {
    return board.state.raceBegun;
}

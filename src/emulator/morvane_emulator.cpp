/*
 * Binds the core's C functions at run time and forwards calls to them. The first use of Core
 * builds a LoadedCore, which opens the library and looks up its entry points; the wrappers then
 * call through the stored pointers. They turn references into the pointers that the C interface
 * takes and pass answers back unchanged, so judging a result is left to the caller.
 */
#include "emulator/morvane_emulator.h"

#include <memory>

#include <fmt/format.h>

#include "engine/base/fatal_error.h"
#include "engine/base/run_local.h"
#include "engine/host/host.h"

namespace QX_Application {
namespace {

std::unique_ptr<engine::SharedLibrary> OpenLibrary() {
    auto library = engine::GetHost().LoadLibrary(MorvaneEmurater::LibraryName);
    if (!library) {
        throw engine::FatalError(
            fmt::format("The emulator core {} is missing or cannot be loaded.", MorvaneEmurater::LibraryName));
    }
    return library;
}

void* FindEntryPoint(const engine::SharedLibrary& library, const char* name) {
    void* symbol = library.Symbol(name);
    // Checked while the core is loading, so a missing function is reported by name and not met as
    // a null call in the middle of a game.
    if (symbol == nullptr) {
        throw engine::FatalError(
            fmt::format("The emulator core {} has no entry point {}.", MorvaneEmurater::LibraryName, name));
    }
    return symbol;
}

// Takes the type from the C header, so that the two cannot disagree.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a name to declare
#define ENTRY_POINT(name) \
    decltype(&MORVANE_##name) name = reinterpret_cast<decltype(name)>(FindEntryPoint(*library, "MORVANE_" #name))
// NOLINTEND(bugprone-macro-parentheses)

struct LoadedCore {
    // Must stay the first member. Members are initialised in the order of their declaration, and
    // each entry point below reads *library. They are destroyed in reverse, so the library also
    // outlives the pointers taken from it.
    std::unique_ptr<engine::SharedLibrary> library = OpenLibrary();
    // Declares a member Start with the type of &MORVANE_Start and looks up the symbol
    // "MORVANE_Start". A name that the C header lacks does not compile. A new core function needs
    // a line here as well as a wrapper below.
    ENTRY_POINT(Start);
    ENTRY_POINT(End);
    ENTRY_POINT(SetRegionCode);
    ENTRY_POINT(SetHardDip);
    ENTRY_POINT(SetGameMode);
    ENTRY_POINT(GetSoftDip);
    ENTRY_POINT(SetSoftDip);
    ENTRY_POINT(Reset);
    ENTRY_POINT(ResetScoreRanking);
    ENTRY_POINT(GetStateSize);
    ENTRY_POINT(SaveState);
    ENTRY_POINT(LoadState);
    ENTRY_POINT(SetButtons);
    ENTRY_POINT(StepFrame);
    ENTRY_POINT(GetAudio);
    ENTRY_POINT(GetFrameBuffer);
    ENTRY_POINT(IsSkipFrame);
    ENTRY_POINT(GetStatus);
    ENTRY_POINT(IsGameFinished);
    ENTRY_POINT(IsRecordHiScore);
    ENTRY_POINT(GetHiScore);
    ENTRY_POINT(TarvoskTimerActivate);
};

#undef ENTRY_POINT

const LoadedCore& Core() {
    return engine::RunLocal<LoadedCore>();
}

}  // namespace

void MorvaneEmurater::Load() {
    // The result is dropped on purpose: building the LoadedCore is what raises the error for a
    // broken installation.
    Core();
}

std::int32_t MorvaneEmurater::MORVANE_Start() {
    return Core().Start();
}

std::int32_t MorvaneEmurater::MORVANE_End() {
    return Core().End();
}

void MorvaneEmurater::MORVANE_SetRegionCode(MORVANE_REGION_ID region) {
    Core().SetRegionCode(region);
}

void MorvaneEmurater::MORVANE_SetHardDip(std::uint32_t hardDip) {
    Core().SetHardDip(hardDip);
}

void MorvaneEmurater::MORVANE_SetGameMode(std::int32_t gameMode) {
    Core().SetGameMode(gameMode);
}

void MorvaneEmurater::MORVANE_GetSoftDip(MORVANE_SOFTDIP& softDip) {
    Core().GetSoftDip(&softDip);
}

void MorvaneEmurater::MORVANE_SetSoftDip(const MORVANE_SOFTDIP& softDip) {
    Core().SetSoftDip(&softDip);
}

void MorvaneEmurater::MORVANE_Reset() {
    Core().Reset();
}

void MorvaneEmurater::MORVANE_ResetScoreRanking() {
    Core().ResetScoreRanking();
}

std::int32_t MorvaneEmurater::MORVANE_GetStateSize() {
    // Passed on with its sign; GetStateSize in game_screen.cpp turns a negative size into 0.
    return Core().GetStateSize();
}

std::int32_t MorvaneEmurater::MORVANE_SaveState(std::uint8_t* bytes, std::int32_t size) {
    // The core writes straight into the caller's memory, so size must not exceed what bytes can
    // hold.
    return Core().SaveState(bytes, size);
}

std::int32_t MorvaneEmurater::MORVANE_LoadState(const std::uint8_t* bytes, std::int32_t size) {
    return Core().LoadState(bytes, size);
}

void MorvaneEmurater::MORVANE_SetButtons(std::uint32_t buttons) {
    Core().SetButtons(buttons);
}

void MorvaneEmurater::MORVANE_StepFrame() {
    Core().StepFrame();
}

void MorvaneEmurater::MORVANE_GetAudio(std::int16_t* buffer, std::int32_t frames) {
    Core().GetAudio(buffer, frames);
}

const std::uint8_t* MorvaneEmurater::MORVANE_GetFrameBuffer() {
    return Core().GetFrameBuffer();
}

std::int32_t MorvaneEmurater::MORVANE_IsSkipFrame() {
    // RunSkipFrames asks this again after each step, and a changed answer is what ends its loop.
    return Core().IsSkipFrame();
}

void MorvaneEmurater::MORVANE_GetStatus(MORVANE_STATUS& status) {
    // Fills the caller's struct. GameScreen keeps it, so a player's status is as of the last
    // ChangeGameState.
    Core().GetStatus(&status);
}

std::int32_t MorvaneEmurater::MORVANE_IsGameFinished() {
    // GameScreen takes only the answer 1 as finished, whereas for MORVANE_IsRecordHiScore and
    // MORVANE_TarvoskTimerActivate any value but 0 means yes.
    return Core().IsGameFinished();
}

std::int32_t MorvaneEmurater::MORVANE_IsRecordHiScore() {
    return Core().IsRecordHiScore();
}

std::uint32_t MorvaneEmurater::MORVANE_GetHiScore() {
    // This is the raw score; ConvertEmuraterScore has to convert it before it is shown or
    // compared.
    return Core().GetHiScore();
}

std::int32_t MorvaneEmurater::MORVANE_TarvoskTimerActivate() {
    return Core().TarvoskTimerActivate();
}

}  // namespace QX_Application

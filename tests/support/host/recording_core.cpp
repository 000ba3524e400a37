/*
 * Provides the emulator core's C library as a table of entry points that write to, or answer from,
 * the one living RecordingCore. The constructor puts that object in `current`, InstallIn makes a
 * host load the table, and the calls then reach the object's fields through Called. A test sets
 * the answers beforehand and reads back the board, the buttons and the calls. The object must
 * outlive the last call to an entry point.
 */
#include "support/host/recording_core.h"

#include <cstring>
#include <map>
#include <string_view>
#include <utility>

#include "emulator/emulator_processor.h"

namespace test {
namespace {

// C entry points have no object to belong to.
RecordingCore* current = nullptr;

// Each entry point starts here, so a call is noted before its body has any effect.
RecordingCore& Called(const char* name) {
    if (current->noteCalls) current->calls.emplace_back(name);
    return *current;
}

// Begins a new warm-up but leaves the board alone, so soft dips, frame count and history outlive a
// reset. Start is what clears them.
void Restart(RecordingCore& core) {
    core.skipFrames = core.warmUpFrames;
    core.finished = false;
    core.isRecord = false;
}

// SaveState and LoadState accept exactly this size; for another they return 0 before copying a
// byte.
constexpr std::int32_t StateSize = sizeof(RecordingCore::Board);

}  // namespace

// The lambdas capture nothing, so they convert to plain C function pointers. StepFrame folds the
// buttons in as history * 31 + buttons: from 0, the words 1 then 2 give 33, while 2 then 1 give
// 63. GetAudio fills two samples per frame and, when silent, leaves `samplesGiven` where it was.
class RecordingCore::Library : public engine::SharedLibrary {
public:
    // Gives null for an unknown name and for the one in `missing`, which must be spelled with its
    // prefix to match.
    void* Symbol(const char* name) const override {
        const auto found = _Symbols.find(name);
        return found != _Symbols.end() && current->missing != name ? found->second : nullptr;
    }

private:
// `core` is the recording core. The cast checks the function against the C header.
#define ENTRY_POINT(name, parameters, ...)                                                               \
    {                                                                                                    \
        "MORVANE_" #name, reinterpret_cast<void*>(static_cast<decltype(&MORVANE_##name)>([] parameters { \
            [[maybe_unused]] RecordingCore& core = Called(#name);                                        \
            __VA_ARGS__;                                                                                 \
        }))                                                                                              \
    }

    // clang-format off
    const std::map<std::string_view, void*> _Symbols{
        ENTRY_POINT(Start, (), core.running = true; core.board = {}; return 1),
        ENTRY_POINT(End, (), core.running = false; return 1),
        ENTRY_POINT(SetRegionCode, (MORVANE_REGION_ID region), core.region = region),
        ENTRY_POINT(SetHardDip, (std::uint32_t), return),
        ENTRY_POINT(SetGameMode, (std::int32_t mode), core.gameMode = mode),
        ENTRY_POINT(GetSoftDip, (MORVANE_SOFTDIP* dips), *dips = core.board.softDip),
        ENTRY_POINT(SetSoftDip, (const MORVANE_SOFTDIP* dips), core.board.softDip = *dips),
        ENTRY_POINT(Reset, (), Restart(core)),
        ENTRY_POINT(ResetScoreRanking, (), Restart(core); core.hiScore = 0),
        ENTRY_POINT(GetStateSize, (), return StateSize),
        ENTRY_POINT(SaveState, (std::uint8_t* bytes, std::int32_t size),
            if (size != StateSize) return 0;
            std::memcpy(bytes, &core.board, size);
            return 1),
        ENTRY_POINT(LoadState, (const std::uint8_t* bytes, std::int32_t size),
            if (size != StateSize) return 0;
            std::memcpy(&core.board, bytes, size);
            return 1),
        ENTRY_POINT(SetButtons, (std::uint32_t buttons), core.buttons = buttons),
        ENTRY_POINT(StepFrame, (),
            if (core.skipFrames > 0) --core.skipFrames;
            core.board.history = core.board.history * 31 + core.buttons;
            ++core.board.frames),
        ENTRY_POINT(GetAudio, (std::int16_t* buffer, std::int32_t frames),
            for (int i = 0; i < 2 * frames; ++i) buffer[i] = core.silent ? 0 : SampleAt(core.samplesGiven++)),
        ENTRY_POINT(GetFrameBuffer, (),
            core._Frame[0] = static_cast<std::uint8_t>(core.board.frames);
            return std::as_const(core._Frame).data()),
        ENTRY_POINT(IsSkipFrame, (), return core.skipFrames > 0 ? 1 : 0),
        ENTRY_POINT(GetStatus, (MORVANE_STATUS* status), *status = core.status),
        ENTRY_POINT(IsGameFinished, (), return core.finished ? 1 : 0),
        ENTRY_POINT(IsRecordHiScore, (), return core.isRecord ? 1 : 0),
        ENTRY_POINT(GetHiScore, (), return core.hiScore),
        ENTRY_POINT(TarvoskTimerActivate, (), return core.timerGate ? 1 : 0),
    };
        // clang-format on
#undef ENTRY_POINT
};

RecordingCore::RecordingCore() : _Frame(MORVANE_FRAMEBUFFERSIZE) {
    current = this;
}

RecordingCore::~RecordingCore() {
    current = nullptr;
}

// The loader ignores the file name and captures nothing; the library finds its core through
// `current`.
void RecordingCore::InstallIn(HeadlessHost& host) {
    host.loadLibrary = [](const std::string& /*fileName*/) { return std::make_unique<Library>(); };
}

void RecordingCore::SetPlaying(bool playing) {
    status.status[0] = playing ? MORVANE_STATUS_PLAYING : MORVANE_STATUS_NOPLAY;
    // Starting a game clears the flag, but stopping one leaves it as it was, so only EndGame marks
    // a game as finished.
    if (playing) finished = false;
}

void RecordingCore::EndGame(std::uint32_t record) {
    SetPlaying(false);
    finished = true;
    isRecord = record != 0;
    if (isRecord) hiScore = QX_Application::EmuraterProcesser::ConvertDecimalToBCDFormat(record);
}

std::vector<std::uint8_t> RecordingCore::Snapshot() const {
    std::vector<std::uint8_t> bytes(StateSize);
    std::memcpy(bytes.data(), &board, bytes.size());
    return bytes;
}

std::int16_t RecordingCore::SampleAt(std::uint64_t index) {
    // A prime period, so that no slip by whole chunks or rings can go unnoticed.
    const int value = static_cast<int>(index % 65521) - 32760;
    // Leaves out 0 by moving the upper half up by one: index 32759 gives -1, 32760 gives 1, and
    // 65520 gives 32761, which still fits in 16 bits.
    return static_cast<std::int16_t>(value >= 0 ? value + 1 : value);
}

}  // namespace test

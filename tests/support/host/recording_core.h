#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "morvane.h"
#include "support/host/headless_host.h"

namespace test {

/// Takes the place of the emulator core on a host. It plays no game: it notes what it is told and answers what a test
/// has put in its fields. Make it before the application that is to load it; there is one at a time.
class RecordingCore {
public:
    /// All that a snapshot holds.
    struct Board {
        MORVANE_SOFTDIP softDip{};
        std::uint32_t frames = 0;
        /// Depends on the input word of every frame so far, and on their order.
        std::uint32_t history = 0;
    };

    RecordingCore();
    ~RecordingCore();
    RecordingCore(const RecordingCore&) = delete;
    RecordingCore& operator=(const RecordingCore&) = delete;

    void InstallIn(HeadlessHost& host);

    /// Whether player 1 is in a game.
    void SetPlaying(bool playing);
    /// With a record unless `record` is 0.
    void EndGame(std::uint32_t record = 0);
    std::vector<std::uint8_t> Snapshot() const;
    /// The interleaved sample at that place in the core's endless sound. It is never 0.
    static std::int16_t SampleAt(std::uint64_t index);

    // What it answers
    int warmUpFrames = 3;  // skip frames after each reset
    int skipFrames = 0;    // still to come
    MORVANE_STATUS status{};
    bool finished = false;
    bool isRecord = false;
    std::uint32_t hiScore = 0;  // packed BCD
    bool timerGate = false;
    bool silent = false;
    /// The library lacks the entry point of this name.
    std::string missing;

    // What it was told
    Board board;
    bool running = false;
    int region = -1;
    int gameMode = -1;
    std::uint32_t buttons = 0;
    std::uint64_t samplesGiven = 0;
    /// The entry points called while `noteCalls` is set, without their prefix.
    std::vector<std::string> calls;
    bool noteCalls = false;

private:
    class Library;

    std::vector<std::uint8_t> _Frame;
};

}  // namespace test

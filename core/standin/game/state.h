#pragma once

#include <array>
#include <cstdint>

#include "morvane.h"
#include "standin/numbers.h"

namespace standin {

constexpr int PlayerCount = 2;
constexpr int SpeedUnit = 16;  // steps of a speed to one km/h, which is one unit of road a frame
constexpr int TopSpeed = 300 * SpeedUnit;
constexpr int TurboSpeed = 380 * SpeedUnit;
constexpr int FullLean = 32;
constexpr int FullTurbo = 1200;
constexpr int MaxChain = 8;
constexpr int MaxScore = 99'999'999;
constexpr int MaxClock = 60 * 60 * Second - Second;
constexpr int MaxCredits = 99;
constexpr int FrameWrap = 1 << 24;  // frame counters start again after three days
constexpr int CrashFrames = 64;
constexpr int NoticeFrames = 100;

enum class Screen { Boot, Title, Demo, Ranking, Story, HowTo, Countdown, Race, Result, Count };
enum class Seat { Empty, Riding, Continue, TimeUp, Goal, Count };
enum class Notice { None, Go, Close, Checkpoint, Count };
enum class Vehicle { None, Bike, Truck, Count };
enum class Cue { Coin, Start, Beep, Go, Gem, Close, Turbo, Bump, Crash, Checkpoint, TimeUp, Goal, Count };

/// One player's place at the cabinet and bike on the road.
struct Rider {
    Seat seat = Seat::Empty;
    int seatFrames = 0;  // since `seat` changed
    int continuesUsed = 0;
    int score = 0;
    int clock = 0;  // frames left

    int z = 0;  // along the road
    int x = 0;  // from its middle, to the right
    int speed = 0;
    int lean = 0;
    int controls = 0;  // as player 1's input bits
    int turbo = 0;
    int boostFrames = 0;
    int crashFrames = 0;
    int shieldFrames = 0;
    int gemFrames = 0;
    int chain = 0;  // close passes since the last collision
    int nextRivalZ = 0;

    Notice notice = Notice::None;
    int noticeValue = 0;
    int noticeFrames = 0;

    bool IsSeated() const { return seat != Seat::Empty; }
    bool IsPlaying() const { return seat == Seat::Riding || seat == Seat::Continue; }
    bool Holds(int button) const { return (controls & button) != 0; }
    void Become(Seat next) {
        seat = next;
        seatFrames = 0;
    }
    void Earn(int points) { score = std::min(score + points, MaxScore); }
    void Charge(int amount) { turbo = std::min(turbo + amount, FullTurbo); }
    void Announce(Notice what, int value = 0) {
        notice = what;
        noticeValue = value;
        noticeFrames = NoticeFrames;
    }
};

struct Rival {
    Vehicle vehicle = Vehicle::None;
    int z = 0;
    int x = 0;
    int targetX = 0;
    int speed = 0;
    int lean = 0;
    int livery = 0;
};

struct Ranking {
    int score = 0;
    int stage = 0;
    int player = 0;  // 1 or 2; 0 for a factory entry
    int fresh = 0;   // 1 if it comes from the last game
};
using ScoreTable = std::array<Ranking, 5>;

/// What outlasts a reset.
struct Memory {
    MORVANE_SOFTDIP softDip{{0x00, 0x03, 0x00, 0x03, 100, 0, 0, 0, 0, 3}};
    std::uint32_t hardDip = 0;
    int region = MORVANE_REGION_JAPAN;
    int mode = MORVANE_GAMEMODE_ORIGINAL;
    ScoreTable table{{{5000}, {4000}, {3000}, {2000}, {1000}}};
};

/// The whole game, in integers only: a snapshot is these bytes, and the picture is a function of them.
struct State {
    Memory memory;

    int frame = 0;
    Screen screen = Screen::Boot;
    int screenFrames = 0;
    std::uint32_t buttons = 0;
    std::uint32_t previousButtons = 0;
    int credits = 0;
    int demoCount = 0;

    int finished = 0;
    int raceBegun = 0;
    int recordToBeat = 0;
    int bestOfGame = 0;

    int dice = 0;
    std::array<Rider, PlayerCount> riders{};
    std::array<Rival, 20> rivals{};

    /// The frame in which each sound was last asked for. The synthesiser only reads it.
    std::array<int, static_cast<std::size_t>(Cue::Count)> cueFrames{};

    bool IsAttracting() const { return screen <= Screen::Ranking; }
    int HiScore() const { return std::max(memory.table.front().score, bestOfGame); }
    bool IsRecord() const { return bestOfGame > recordToBeat; }
    void Play(Cue cue) { At(cueFrames, cue) = frame; }
    /// From 0 to `sides` - 1.
    int Roll(int sides) {
        dice = Hash(dice);
        return dice % sides;
    }
};

}  // namespace standin

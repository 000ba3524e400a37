/*
 * Checks the core's rules from outside: coins, times, soft dips, records and snapshots. Most tests
 * boot it with chosen soft dips, play by holding buttons for counted frames, and read the status,
 * score or picture back. The core is shared, so `Boot` starts and resets it to give each scenario
 * its own beginning. The snapshot tests also continue a saved state in a second process and try
 * damaged ones.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/board.h"
#include "support/command.h"
#include "support/temporary_folder.h"

namespace test::board {
namespace {

using testing::ElementsAre;
using Dips = std::map<MORVANE_SOFTDIP_INDEX, std::uint8_t>;

// In frames; the durations below are counted in steps of the core and not by a clock.
constexpr int Second = 60;

/// Switches on with those soft dips changed, and runs the skip frames.
void Boot(int mode, const Dips& dips = {}, MORVANE_REGION_ID region = MORVANE_REGION_USA) {
    MORVANE_Start();
    MORVANE_SetRegionCode(region);
    MORVANE_SetGameMode(mode);
    MORVANE_SOFTDIP block;
    // The block is read first so that soft dips not named in `dips` keep the values the core gave
    // them.
    MORVANE_GetSoftDip(&block);
    for (const auto& [index, value] : dips) block.Data[index] = value;
    MORVANE_SetSoftDip(&block);
    MORVANE_Reset();
    // A failed `ASSERT` returns from `Boot` alone, and the calling test carries on.
    ASSERT_EQ(MORVANE_IsSkipFrame(), 1);
    while (MORVANE_IsSkipFrame() == 1) Hold(0, 1);
}

// The empty frame separates presses; without it, two presses of one button would be a single long
// one.
void Press(std::uint32_t buttons) {
    Hold(buttons, 1);
    Hold(0, 1);
}

MORVANE_STATUS Status() {
    MORVANE_STATUS status;
    MORVANE_GetStatus(&status);
    return status;
}

/// The whole seconds for which the throttle is held until `done`; at most a minute.
int SecondsUntil(const std::function<bool()>& done) {
    int frames = 0;
    for (; frames < 60 * Second && !done(); ++frames) Hold(MORVANE_P1_BUTTONA, 1);
    // Rounds to the nearest second: 690 to 749 frames all give 12. If `done` never holds, the loop
    // stops at 3600 frames and the result is 60.
    return (frames + Second / 2) / Second;
}

int SecondsUntilRace() {
    return SecondsUntil([] { return MORVANE_TarvoskTimerActivate() != 0; });
}

int SecondsPlaying() {
    return SecondsUntil([] { return Status().status[0] != MORVANE_STATUS_PLAYING; });
}

void BeginRace(Dips dips) {
    // `insert` leaves existing keys alone, so a value passed by the caller wins over these
    // defaults. Both shorten the wait for the race.
    dips.insert({{MORVANE_SOFTDIP_STORYMODE, 1}, {MORVANE_SOFTDIP_PLAYMANUAL, 1}});
    Boot(MORVANE_GAMEMODE_HISCORE, dips);
    Press(MORVANE_P1_START);
    SecondsUntilRace();
}

bool IsHeard() {
    std::vector<std::int16_t> samples(2 * 2400);
    bool heard = false;
    // Twenty chunks of three frames make one second. The step comes before the test of `heard`, so
    // the core advances the full second even once sound was found.
    for (int chunk = 0; chunk < 20; ++chunk) {
        Hold(0, 3);
        MORVANE_GetAudio(samples.data(), 2400);
        heard = heard || std::ranges::any_of(samples, [](int sample) { return sample != 0; });
    }
    return heard;
}

TEST(StandIn, OnlyTheOriginalModeWantsACoinAndEitherPlayerMayStartOrJoin) {
    Boot(MORVANE_GAMEMODE_ORIGINAL);
    Press(MORVANE_P2_START);
    EXPECT_THAT(Status().status, ElementsAre(MORVANE_STATUS_NOPLAY, MORVANE_STATUS_NOPLAY));
    // One coin pays for one player: player 2 uses it up, and the start of player 1 then has no
    // effect.
    Press(MORVANE_P1_COIN);
    Press(MORVANE_P2_START);
    Press(MORVANE_P1_START);
    EXPECT_THAT(Status().status, ElementsAre(MORVANE_STATUS_NOPLAY, MORVANE_STATUS_PLAYING));

    for (const int mode : {MORVANE_GAMEMODE_HISCORE, MORVANE_GAMEMODE_TARVOSK}) {
        Boot(mode);
        Press(MORVANE_P1_START);
        SecondsUntilRace();
        Press(MORVANE_P2_START);
        // Player 1's throttle is released here, which is why only player 2 has a score.
        Hold(MORVANE_P2_BUTTONA, 3 * Second);
        EXPECT_THAT(Status().status, ElementsAre(MORVANE_STATUS_PLAYING, MORVANE_STATUS_PLAYING));
        EXPECT_THAT(Status().score, ElementsAre(0, testing::Gt(0)));
    }
}

TEST(StandIn, TheTimesAndTheNumberOfContinuesAreThoseOfTheSoftDips) {
    // The seconds are packed decimal: 0x12 stands for 12, not 18. The single continue is used up
    // by the first start, so the second countdown ends in game over.
    BeginRace({{MORVANE_SOFTDIP_PLAYTIMEMIN, 0},
               {MORVANE_SOFTDIP_PLAYTIMESEC, 0x12},
               {MORVANE_SOFTDIP_CONTINUETIMEMIN, 0},
               {MORVANE_SOFTDIP_CONTINUETIMESEC, 5},
               {MORVANE_SOFTDIP_CONTINUE, 1}});
    EXPECT_EQ(SecondsPlaying(), 12);
    EXPECT_EQ(Status().status[0], MORVANE_STATUS_CONTINUE);
    Press(MORVANE_P1_START);
    EXPECT_EQ(SecondsPlaying(), 5);
    EXPECT_EQ(Status().status[0], MORVANE_STATUS_GAMEOVER);

    Hold(0, 3 * Second);
    EXPECT_EQ(MORVANE_IsGameFinished(), 1);
    // The finished state has to outlast a whole idle minute and end only with a new start, which
    // also brings the race timer back to inactive.
    Hold(0, 60 * Second);
    EXPECT_EQ(MORVANE_IsGameFinished(), 1);
    Press(MORVANE_P1_START);
    EXPECT_EQ(MORVANE_IsGameFinished(), 0);
    EXPECT_EQ(MORVANE_TarvoskTimerActivate(), 0);
}

TEST(StandIn, CardsRegionDemoSoundAndDifficultyEachHaveTheirEffect) {
    const auto leadIn = [](const Dips& dips) {
        Boot(MORVANE_GAMEMODE_TARVOSK, dips);
        Press(MORVANE_P1_START);
        return SecondsUntilRace();
    };
    // Either soft dip alone takes the wait from 19 seconds to 11.
    EXPECT_EQ(leadIn({}), 19);
    EXPECT_EQ(leadIn({{MORVANE_SOFTDIP_STORYMODE, 1}}), 11);
    EXPECT_EQ(leadIn({{MORVANE_SOFTDIP_PLAYMANUAL, 1}}), 11);

    const auto card = [](MORVANE_REGION_ID region) {
        Boot(MORVANE_GAMEMODE_HISCORE, {}, region);
        Press(MORVANE_P1_START);
        Hold(0, 4 * Second);
        return Picture();
    };
    // Each call boots afresh, so it does not matter which of the two operands is evaluated first.
    EXPECT_NE(card(MORVANE_REGION_JAPAN), card(MORVANE_REGION_USA));

    for (const std::uint8_t without : {0, 1}) {
        Boot(MORVANE_GAMEMODE_ORIGINAL, {{MORVANE_SOFTDIP_DEMOSOUND, without}});
        EXPECT_EQ(IsHeard(), without == 0);
    }

    // Every level gets the same input from seed 1, so eight different sums can only come from the
    // difficulty.
    std::set<std::size_t> races;
    for (std::uint8_t level = 0; level < 8; ++level) {
        BeginRace({{MORVANE_SOFTDIP_DIFFICULTY, level}});
        races.insert(Replay(1, 100));
    }
    EXPECT_EQ(races.size(), 8U);
}

TEST(StandIn, ARecordCountsDuringTheRaceAndLastsUntilTheTableIsCleared) {
    BeginRace({{MORVANE_SOFTDIP_PLAYTIMEMIN, 0}, {MORVANE_SOFTDIP_PLAYTIMESEC, 0x30}, {MORVANE_SOFTDIP_CONTINUE, 0}});
    const std::uint32_t factory = MORVANE_GetHiScore();
    EXPECT_EQ(MORVANE_IsRecordHiScore(), 0);
    // The record has to fall within the 30 seconds of play, while the race is still on.
    EXPECT_LT(SecondsUntil([] { return MORVANE_IsRecordHiScore() != 0; }), 30);
    EXPECT_EQ(MORVANE_GetHiScore(), Status().score[0]);

    SecondsUntil([] { return MORVANE_IsGameFinished() == 1; });
    const std::uint32_t record = Status().score[0];
    EXPECT_NE(MORVANE_IsRecordHiScore(), 0);
    // A reset keeps the record in the table but clears the flag for having set one; only clearing
    // the ranking brings the first value back.
    MORVANE_Reset();
    EXPECT_EQ(MORVANE_GetHiScore(), record);
    EXPECT_EQ(MORVANE_IsRecordHiScore(), 0);
    MORVANE_ResetScoreRanking();
    EXPECT_EQ(MORVANE_GetHiScore(), factory);
}

TEST(StandIn, ASnapshotContinuesAlikeInANewProcessWhateverSoundIsTaken) {
    BeginRace({{MORVANE_SOFTDIP_DIFFICULTY, 7}, {MORVANE_SOFTDIP_PLAYTIMEMIN, 0}, {MORVANE_SOFTDIP_PLAYTIMESEC, 0x20}});
    // 100 words of 7 frames are 700 frames, so the snapshot falls within the 20 seconds (1200
    // frames) of play, and the 2100 frames that follow run past their end.
    Replay(1, 100);
    const auto snapshot = Snapshot();
    std::vector<std::int16_t> samples(2 * 2400);
    int frames = 0;
    // Takes varying amounts of sound, 701, 1402, 2103, then 404, always below the buffer's 2400.
    // The other process takes none, so equal sums show that sound leaves the game alone. Seed and
    // word count must match those in the replay program.
    const auto here = Replay(2, 300, [&] { MORVANE_GetAudio(samples.data(), (frames += 701) % 2400); });

    const TemporaryFolder folder;
    const std::string file = folder.Path() / "snapshot";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // command reads it.
    std::ofstream(file, std::ios::binary) << std::string(snapshot.begin(), snapshot.end());
    EXPECT_EQ(OutputOf("'" CORE_REPLAY "' <'" + file + "'"), std::to_string(here));
}

TEST(StandIn, ASnapshotOfAnotherSizeOrWithAnyByteChangedIsRefused) {
    BeginRace({});
    const auto good = Snapshot();
    // Moves the core on from `good`, so that the comparison at the end can show that no refused
    // load touched the running state.
    Replay(1, 20);
    const auto present = Snapshot();

    for (std::size_t index = 0; index < good.size(); ++index) {
        auto changed = good;
        // Flips one bit per byte, a different one in turn: byte 10 has bit 10 % 8 = 2 changed.
        changed[index] ^= 1U << index % 8;
        ASSERT_FALSE(Load(changed)) << index;
    }
    for (const std::size_t size : {std::size_t{0}, good.size() - 1, good.size() + 1}) {
        auto resized = good;
        resized.resize(size);
        EXPECT_FALSE(Load(resized));
        EXPECT_EQ(MORVANE_SaveState(resized.data(), static_cast<int>(size)), 0);
    }
    EXPECT_EQ(Snapshot(), present);
    EXPECT_TRUE(Load(good));
}

TEST(StandIn, NoSoftDipOrInputWordLeadsToAStateThatItWouldRefuse) {
    std::mt19937 random(1);
    for (unsigned round = 0; round < 24; ++round) {
        Dips dips;
        for (int index = 0; index <= MORVANE_SOFTDIP_DIFFICULTY; ++index) {
            // Rounds 0 and 1 set every soft dip to 0 and to 255; later rounds keep the low byte of
            // a random number.
            dips[static_cast<MORVANE_SOFTDIP_INDEX>(index)] = round < 2 ? 255 * round : random();
        }
        // Over 24 rounds, each of the modes 0 to 3 comes up six times.
        Boot(static_cast<int>(round % 4), dips);
        Replay(round, 250);
        EXPECT_TRUE(Load(Snapshot())) << round;
    }
}

}  // namespace
}  // namespace test::board

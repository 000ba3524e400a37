/*
 * Runs the emulator screen against a recording core and checks what reaches the host's sound
 * callback. By default the callback keeps the last frame's samples in heard. FollowTheCore swaps
 * in a callback that compares the stream, sample by sample, with what the core made. It needs a
 * started screen, and wrong and LagSeconds mean something only after it has run.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include "engine/base/time.h"
#include "screen_fixture.h"
#include "support/senses/sight.h"

namespace {

using test::RecordingCore;

class GameSound : public test::ScreenFixture {
protected:
    GameSound() {
        app.Host().onSound = [this](std::span<const float> samples) { heard.assign(samples.begin(), samples.end()); };
    }

    engine::AudioPlayer& Speaker() { return *test::FindComponent<engine::AudioPlayer>(); }
    bool IsSilent() const {
        return std::ranges::all_of(heard, [](float sample) { return sample == 0; });
    }
    // The 16-bit range is lopsided, so the two signs scale differently: 1 becomes 32767 and -1
    // becomes -32768.
    static std::int16_t ToSample(float wave) {
        return static_cast<std::int16_t>(std::lround(wave * (wave > 0 ? 32767 : 32768)));
    }

    /// From now on, counts every sample heard that is not the core's next one.
    void FollowTheCore() {
        // A sample scaled by an unfinished fade would not equal the core's, hence the wait for
        // full volume.
        ASSERT_TRUE(app.WaitUntil([&] { return Speaker().IsPlaying() && Speaker().GetVolume() == 1; }, 1));
        // Steps back from the newest sample made to the one last heard, leaving position at the
        // next one expected.
        for (position = core.samplesGiven; RecordingCore::SampleAt(position - 1) != ToSample(heard.back());) --position;
        app.Host().onSound = [this](std::span<const float> samples) {
            for (const float wave : samples) wrong += ToSample(wave) != RecordingCore::SampleAt(position++);
        };
    }
    /// How far what is heard trails what the core has made.
    float LagSeconds() const { return static_cast<float>(core.samplesGiven - position) / (2 * MORVANE_SAMPLINGRATE); }

    std::vector<float> heard;  // in the last frame
    std::uint64_t position = 0;
    std::uint64_t wrong = 0;
};

TEST_F(GameSound, TenMinutesOfUnevenFramesDropAndRepeatNothing) {
    Start();
    FollowTheCore();

    std::mt19937 random(1);
    std::uniform_real_distribution<float> frameTime(0.010F, 0.024F);
    const double end = engine::GameTime() + 600;
    while (engine::GameTime() < end) app.Step(1, frameTime(random));

    EXPECT_EQ(wrong, 0U);
    // Two samples, left and right, are heard per sampling period.
    EXPECT_GT(position, 600U * 2 * MORVANE_SAMPLINGRATE);
    EXPECT_LE(LagSeconds(), 0.15F);
}

TEST_F(GameSound, StaysInStepOverAStall) {
    Start();
    FollowTheCore();
    app.Wait(1);
    app.Step(1, 2);
    app.Wait(1);

    EXPECT_EQ(wrong, 0U);
    EXPECT_LE(LagSeconds(), 0.15F);
}

TEST_F(GameSound, WaitsForTheCoresFirstSoundAndThenFadesIn) {
    core.silent = true;
    Start();
    app.Wait(1);
    EXPECT_FALSE(Speaker().IsPlaying());

    core.silent = false;
    ASSERT_TRUE(app.WaitUntil([&] { return Speaker().IsPlaying(); }, 1));
    // Playback begins once exactly 14400 samples have been given, still at volume zero.
    EXPECT_EQ(core.samplesGiven, 3U * 4800);
    EXPECT_TRUE(IsSilent());
    for (int step = 1; step <= 5; ++step) {
        const float before = Speaker().GetVolume();
        app.Step();
        EXPECT_GT(Speaker().GetVolume(), before);
    }
    EXPECT_EQ(Speaker().GetVolume(), 1);
}

TEST_F(GameSound, APauseOrASkipFrameSilencesAtOnceAndSoundReturns) {
    Start();
    for (const bool pause : {true, false}) {
        app.Wait(1);
        ASSERT_FALSE(IsSilent());
        screen.Pause(pause);
        // The first round silences by pausing, the second by skipping frames while unpaused.
        core.skipFrames = pause ? 0 : 2;
        app.Step();
        EXPECT_TRUE(IsSilent());

        screen.Pause(false);
        // Silence outlasts its cause by at least six frames; the wait opening the next round gives
        // sound time to return.
        app.Step(6);
        EXPECT_TRUE(IsSilent());
    }
    FollowTheCore();
    app.Wait(6);
    EXPECT_EQ(wrong, 0U);
}

TEST_F(GameSound, ReturnsWithoutAGapAfterAPauseNearTheRingsStart) {
    Start();
    ASSERT_TRUE(app.WaitUntil([&] { return Speaker().GetCursor() >= 4800; }, 1));
    screen.Pause(true);
    app.Step();
    screen.Pause(false);

    ASSERT_TRUE(app.WaitUntil([&] { return !IsSilent(); }, 1));
    for (int frame = 0; frame < 12; ++frame) {
        app.Step();
        EXPECT_FALSE(IsSilent()) << frame;
    }
}

TEST_F(GameSound, MuteSilencesAndTheVolumeScales) {
    Start();
    app.Wait(1);
    screen.SetMuteAudio(true);
    app.Step();
    EXPECT_TRUE(IsSilent());

    screen.SetMuteAudio(false);
    screen.SetVolume(0.5F);
    app.Step();
    // The setting is not applied linearly: 0.5 gives a player volume of about 0.316.
    EXPECT_NEAR(Speaker().GetVolume(), 0.316F, 0.002F);
}

}  // namespace

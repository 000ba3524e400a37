/*
 * Plays sounds in a running stage and judges them by what reaches the host: the fixture keeps the
 * highest absolute sample, and PeakOver measures it over a stretch of time. The player numbers
 * that Play returns show which places of the pool are taken.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "support/app.h"

namespace QX_Application {
namespace {

class MenuSounds : public testing::Test {
protected:
    MenuSounds() {
        app.StartStage();
        app.Host().onSound = [this](std::span<const float> samples) {
            for (const float sample : samples) _Peak = std::max(_Peak, std::abs(sample));
        };
    }

    float PeakOver(float seconds) {
        // Cleared first, so that only samples from the coming seconds count.
        _Peak = 0;
        app.Wait(seconds);
        return _Peak;
    }
    static SoundManager& Sounds() { return SoundManager::Instance(); }

    test::App app{{.start = false}};

private:
    float _Peak = 0;
};

TEST_F(MenuSounds, ThePoolHoldsThirtyTwoSoundsAndEachEndFreesItsPlayer) {
    // The second round gets 32 different players again only if the wait has freed those of the
    // first.
    for (int round = 0; round < 2; ++round) {
        std::set<int> players;
        for (int i = 0; i < 32; ++i) players.insert(Sounds().Play(SoundResources::SE_Select));
        EXPECT_EQ(players.size(), 32U);
        EXPECT_FALSE(players.contains(SoundManager::NoPlayID));
        EXPECT_EQ(Sounds().Play(SoundResources::SE_Select), SoundManager::NoPlayID);
        app.Wait(1);
    }
    EXPECT_EQ(Sounds().Play(SoundResources::Num), SoundManager::NoPlayID);
}

TEST_F(MenuSounds, MusicLoopsUntilStoppedAndItsPlayerIsFreeTwoStepsLater) {
    const int music = Sounds().Play(SoundResources::BGM_0, true);
    app.Wait(31);
    EXPECT_GT(PeakOver(1), 0.01F);

    Sounds().Stop(99);
    Sounds().Stop(music);
    app.Step();
    // One step after the stop the music's player is still taken, so this sound gets another; after
    // the second step it is handed out again.
    EXPECT_NE(Sounds().Play(SoundResources::Num - 1), music);
    app.Step();
    EXPECT_EQ(Sounds().Play(SoundResources::SE_Select), music);
    // Lets both effects run out, so that any sound left would be the music.
    app.Wait(3);
    EXPECT_EQ(PeakOver(1), 0);
}

TEST_F(MenuSounds, AFadeOutFallsToSilence) {
    const int music = Sounds().Play(SoundResources::BGM_0, true);
    const float full = PeakOver(4);
    Sounds().Stop(music, 1);
    app.Wait(0.7F);
    // Between 0.7 and 0.9 seconds of a one-second fade the music is still audible but below a
    // quarter. A straight fall in amplitude would start this stretch at about 30 percent.
    EXPECT_THAT(PeakOver(0.2F), testing::AllOf(testing::Gt(0), testing::Lt(full / 4)));
    app.Wait(0.2F);
    EXPECT_EQ(PeakOver(1), 0);
}

TEST_F(MenuSounds, EveryEffectIsHeardAndTheStoredVolumesApplyFromTheStart) {
    const auto peakOf = [&](int sound) {
        PlaySE(sound);
        return PeakOver(3);
    };
    for (int sound = SoundResources::SEStart; sound < SoundResources::SEEnd; ++sound) {
        EXPECT_GT(peakOf(sound), 0.01F) << sound;
    }
    const float full = peakOf(SoundResources::SE_Fix);

    app.ChangeSettings([](auto& settings) {
        // The two volumes add up in their effect: each 50 takes 10 dB, together a factor of 10 in
        // amplitude.
        settings._SoundConfig._ApplicationVolume = 50;
        settings._SoundConfig._MenuSEVolume = 50;
        settings._SoundConfig._MenuBGMVolume = 0;
    });
    app.StartStage();
    EXPECT_EQ(peakOf(SoundResources::BGM_0), 0);
    // Two halvings of the level are 20 dB.
    EXPECT_NEAR(peakOf(SoundResources::SE_Fix), full / 10, full / 1000);
}

}  // namespace
}  // namespace QX_Application

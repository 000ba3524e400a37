/*
 * Plays small clips through the engine's mixer and compares the exact samples that the host's
 * sound callback collects over the frames.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "support/app.h"

namespace engine {
namespace {

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        app.Host().onSound = [this](std::span<const float> mix) { heard.insert(heard.end(), mix.begin(), mix.end()); };
    }

    AudioPlayer& Play(const std::shared_ptr<AudioClip>& clip, bool loop) {
        auto& player = GetSceneRoot().Add<AudioPlayer>();
        player.SetClip(clip);
        player.SetLoop(loop);
        player.Play();
        return player;
    }

    std::vector<float> heard;
    test::App app{test::Bare()};
};

TEST_F(AudioTest, ALoopingClipPlaysWhatIsWrittenAcrossItsEndAndHoldsItsCursorInAPause) {
    const auto clip = std::make_shared<AudioClip>("ring", 1000);
    AudioPlayer& player = Play(clip, true);
    app.Step();
    EXPECT_EQ(player.GetCursor(), 800);

    player.Pause();
    const std::vector<float> written{1, -1, 12345 / 32767.0F, -1 / 32768.0F};
    clip->SetData(written, 999);
    app.Step();
    player.UnPause();
    heard.clear();
    app.Step();
    EXPECT_EQ(player.GetCursor(), 600);
    // A frame plays 800 stereo pairs, so the second runs from 800 over the end at 1000 to 600.
    // Pair 999 is the 199th after 800, hence sample 398; the other written pair wrapped to the
    // clip's start.
    EXPECT_EQ(std::vector(heard.begin() + 398, heard.begin() + 402), written);
}

TEST_F(AudioTest, SoundsAreSummedByVolumeWithinFullScaleAndEndAtTheirStart) {
    AudioPlayer& brief = Play(std::make_shared<AudioClip>("brief", std::vector<std::int16_t>(2, -32768)), false);
    Play(std::make_shared<AudioClip>("hum", std::vector<std::int16_t>(2, -32768)), true).SetVolume(0.25F);
    app.Step();
    // Both clips are one stereo pair long. The first pair sums to -1 - 0.25 and is held at -1;
    // after it the looping one is heard alone.
    EXPECT_EQ(heard[0], -1);
    EXPECT_EQ(heard[2], -0.25F);
    EXPECT_FALSE(brief.IsPlaying());
    EXPECT_EQ(brief.GetCursor(), 0);
}

}  // namespace
}  // namespace engine

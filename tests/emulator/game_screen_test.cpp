#include <gmock/gmock.h>

#include "screen_fixture.h"
#include "support/senses/sight.h"

namespace {

using namespace QX_Application;
using ::testing::ElementsAre;
using GameOver = GameScreen::GameOverState;
using Screen = test::ScreenFixture;

engine::RawImage& Picture() {
    return *test::FindNodes("Picture").at(0)->Get<engine::RawImage>();
}

TEST_F(Screen, WarmsUpUnseenInOneFrameWithoutInput) {
    core.warmUpFrames = 40;
    Start();
    screen.Reset();
    const std::uint32_t before = core.board.frames;
    // Input and pause set before the warm-up are both dropped by it: the core sees no buttons, and
    // the screen is not paused afterwards.
    screen.SetInput(MORVANE_P1_START);
    screen.Pause(true);
    EXPECT_FALSE(Picture().IsEnabled());

    app.Step();
    // All 40 warm-up frames run within a single step of the application.
    EXPECT_EQ(core.board.frames - before, 40U);
    EXPECT_EQ(core.buttons, 0U);
    EXPECT_TRUE(Picture().IsEnabled());
    EXPECT_FALSE(screen.IsPause());
}

TEST_F(Screen, AFrameCallsTheCoreInOrderAndShowsItsPicture) {
    Start(EmuraterDefine::GameModeOriginal);
    app.Step(2);
    core.EndGame(1200);
    core.noteCalls = true;
    app.Step();
    // The core is asked about skip frames both before the frame and after it.
    EXPECT_THAT(core.calls, ElementsAre("IsSkipFrame", "SetButtons", "StepFrame", "GetFrameBuffer", "GetStatus",
                                        "IsGameFinished", "IsRecordHiScore", "GetHiScore", "IsSkipFrame"));
    // The recording core's first pixel matches its frame count, so this shows that the texture
    // holds the latest frame.
    EXPECT_EQ(screen.GetTexture()->GetPixels()[0], core.board.frames);
}

TEST_F(Screen, APauseHaltsTheCoreEvenOnASkipFrame) {
    Start();
    screen.Pause(true);
    const std::uint32_t frames = core.board.frames;
    // Set only after the pause, so both a skip frame and a finished game are waiting; neither may
    // get through.
    core.skipFrames = 5;
    core.EndGame();
    app.Step(3);
    EXPECT_EQ(core.board.frames, frames);
    EXPECT_EQ(screen.IsGameOver(), GameOver::None);
}

TEST_F(Screen, ARecordNeedsAScore) {
    Start();
    core.EndGame(48250);
    app.Step();
    EXPECT_EQ(screen.IsGameOver(), GameOver::MySelf);
    EXPECT_TRUE(screen.IsHiScore());
    EXPECT_EQ(screen.GetGameScore(), 48250);

    // The core's record flag alone is not enough; with a high score of 0 the screen reports none.
    core.hiScore = 0;
    app.Step();
    EXPECT_FALSE(screen.IsHiScore());

    core.SetPlaying(true);
    app.Step();
    EXPECT_EQ(screen.IsGameOver(), GameOver::None);
}

TEST_F(Screen, TheFiveMinutesStartAtTheGateAndThenNeverStop) {
    Start(EmuraterDefine::GameModeTarvosk);
    app.Wait(2);
    EXPECT_EQ(screen.GetTarvoskTimer(), 300);

    core.timerGate = true;
    // One step with the gate open starts the clock. With the 2989 that follow, 2990 steps of 0.1
    // seconds make 299 and leave 1 of the 300, though the gate has closed again.
    app.Step(1, 0.1F);
    core.timerGate = false;
    app.Step(2989, 0.1F);
    EXPECT_NEAR(screen.GetTarvoskTimer(), 1, 0.05F);
    EXPECT_EQ(screen.IsGameOver(), GameOver::None);

    // Another 1.2 seconds go past the end, and the timer stops at 0 instead of turning negative.
    app.Step(12, 0.1F);
    EXPECT_EQ(screen.GetTarvoskTimer(), 0);
    EXPECT_EQ(screen.IsGameOver(), GameOver::MySelf);
}

TEST_F(Screen, WallpaperZeroIsNoneAndTheOthersAreThePictures) {
    const auto& wallPaper = *test::FindNodes("WallPaper").at(0)->Get<engine::Image>();
    for (const int id : {1, 2, 3}) {
        screen.SetWallPaper(id);
        ASSERT_TRUE(wallPaper.IsEnabled());
        EXPECT_EQ(wallPaper.GetSprite()->GetName(), "art/play/wallpaper_" + std::to_string(id) + ".png");
    }
    screen.SetWallPaper(0);
    EXPECT_FALSE(wallPaper.IsEnabled());
}

TEST_F(Screen, OnlyTheStandardPortraitLayoutLiftsThePicture) {
    Start();
    screen.SetSize(600, 300, true, false);
    const auto offset = [&](DisplayDirection direction, int layout) {
        screen.SetDirection(direction, layout);
        // Measured from x = 640, where the picture stands when it is not lifted. In portrait the
        // lift shows along x, and it changes sign when the display is upside down.
        return std::lround(Picture().GetNode().GetWorldPosition().x) - 640;
    };
    EXPECT_EQ(offset(DisplayDirection::Prtrait, 10), 220);
    EXPECT_EQ(offset(DisplayDirection::PrtraitUpsideDown, 10), -220);
    EXPECT_EQ(offset(DisplayDirection::LandScape, 10), 0);
    EXPECT_EQ(offset(DisplayDirection::Prtrait, 14), 0);
    EXPECT_NEAR(Picture().GetNode().GetWorldRect().Size().y, 400, 0.01F);
}

class NetworkScreen : public test::ScreenFixture {
protected:
    void StartMatch(bool host) {
        core.status = {{MORVANE_STATUS_PLAYING, MORVANE_STATUS_PLAYING}, {}};
        Start(EmuraterDefine::GameModeNetwork);
        screen.SetHost(host);
        screen.SetEnableSendController(true);
        // Stands in for the connection: what the exchange returns is the local word joined with
        // `remote`, which a test may change between steps.
        screen.SetInputExchange([this](std::uint32_t local) { return local | remote; });
    }

    std::uint32_t remote = 0;
};

TEST_F(NetworkScreen, TheHostsSetUpInsertsBothCoinsAndStartsBothPlayers) {
    core.warmUpFrames = 0;
    screen.Init(EmuraterDefine::GameModeNetwork, {}, LocalizeManagerBase::Language::English);
    screen.SetHost(true);
    std::map<int, std::uint32_t> pressed;
    int frame = 0;
    // Calls `Calc` directly so that `frame` counts its calls. The two words come 30 calls apart,
    // each for one call only, and play begins after call 61, which makes 62 in all.
    for (; !screen.IsGamePlay(); ++frame) {
        screen.Calc();
        if (core.buttons != 0) pressed[frame] = core.buttons;
    }
    EXPECT_EQ(pressed, (std::map<int, std::uint32_t>{{1, 0x100200}, {31, 0x80100}}));
    EXPECT_EQ(frame, 62);
}

TEST_F(NetworkScreen, SendsOnlyItsOwnHalfAndTellsWhoseGameEnded) {
    StartMatch(/*host=*/false);
    // The guest owns player 2's half, so its press of player 1's up has to vanish and the remote
    // down take its place.
    screen.SetInput(MORVANE_P1_UP | MORVANE_P2_UP);
    remote = MORVANE_P1_DOWN;
    app.Step();
    EXPECT_EQ(core.buttons, std::uint32_t{MORVANE_P1_DOWN | MORVANE_P2_UP});

    core.status.status[0] = MORVANE_STATUS_GAMEOVER;
    app.Step();
    EXPECT_EQ(screen.IsGameOver(), GameOver::Partner);
    core.status.status[1] = MORVANE_STATUS_GAMEOVER;
    app.Step();
    EXPECT_EQ(screen.IsGameOver(), GameOver::MySelf);
}

TEST_F(NetworkScreen, ARollbackGivesTheBoardThatTheRightInputWouldHave) {
    StartMatch(/*host=*/true);
    // Runs several rollbacks in one match, so frames left over from an earlier one would spoil the
    // next.
    for (const int frames : {1, 8, 3, 8}) {
        test::RecordingCore::Board expected = core.board;
        screen.SetInput(MORVANE_P1_LEFT);
        app.Step(frames);
        const std::uint64_t shown = screen.GetTexture()->GetRevision();

        for (int frame = 0; frame < frames; ++frame) {
            // A different bit for each frame, so that frames replayed in the wrong order would
            // change the history.
            const std::uint32_t late = MORVANE_P2_UP << frame;
            screen.AddRollbackFrame(MORVANE_P1_LEFT, late);
            // Has to mirror how the recording core folds each input word into its history.
            expected.history = expected.history * 31 + (MORVANE_P1_LEFT | late);
        }
        screen.Rollback();

        EXPECT_EQ(core.board.frames, expected.frames + frames);
        EXPECT_EQ(core.board.history, expected.history);
        // The frames are run again without a new picture, so the texture's revision stays as it
        // was.
        EXPECT_EQ(screen.GetTexture()->GetRevision(), shown);
        EXPECT_EQ(screen.GetRollbackCnt(), 0);
    }
    EXPECT_EQ(screen.IsGameOver(), GameOver::None);
}

TEST_F(NetworkScreen, ARollbackBeyondTheKeptFramesIsANetworkError) {
    StartMatch(/*host=*/true);
    // The `<=` adds one frame more than the buffer holds.
    for (int frame = 0; frame <= GameScreen::BufferSize; ++frame) screen.AddRollbackFrame(0, 0);
    screen.Rollback();
    EXPECT_EQ(screen.IsGameOver(), GameOver::Error);
}

}  // namespace

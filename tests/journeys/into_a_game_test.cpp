// From the launch into a game. The core is the real one unless a test installs the recording one.

#include <gtest/gtest.h>

#include "support/host/recording_core.h"
#include "support/players/title_visitor.h"

namespace {

using namespace QX_Application;
using test::Mode;
using Text = TLocalizeText;

class IntoAGame : public testing::Test {
protected:
    void Launch() {
        app.Start();
        app.WaitForFlow(FlowID::Title);
    }
    void Play(Mode mode) {
        player.OpenGuide(mode);
        player.LeaveGuide();
    }
    Mode PlayedMode() { return static_cast<Mode>(app.Information().Status()._GameMode); }

    test::RecordingCore core;
    test::App app{{.start = false}};
    test::TitleVisitor player{app};
};

TEST_F(IntoAGame, EachModeAndBackToTheTitle) {
    Launch();
    // Each round leaves its game through the menu, so the next mode starts from the title without
    // another launch.
    for (const Mode mode : {Mode::Tarvosk, Mode::Original, Mode::HiScore, Mode::Overseas}) {
        Play(mode);
        EXPECT_EQ(PlayedMode(), mode);
        player.OpenMenu();
        player.Tap(Text::MenuItem8);
        player.Tap(Text::CommonYes);
        app.WaitForFlow(FlowID::Title);
    }
}

TEST_F(IntoAGame, QuickStartPassesTheTitleByWithTheLastMode) {
    Launch();
    app.ChangeSettings([](SavedataInfomation& settings) { settings._UserConfig._QuickStart = true; });
    Play(Mode::HiScore);
    // No mode is chosen after the restart: the game has to start by itself, and HiScore has to
    // come from what was remembered.
    app.Restart();
    player.WaitForGame();
    EXPECT_EQ(PlayedMode(), Mode::HiScore);
}

TEST_F(IntoAGame, ASaveIsLoadedFromTheTitleWithItsOwnSettings) {
    constexpr std::uint32_t savedFrame = 50'000;
    core.InstallIn(app.Host());
    Launch();
    Play(Mode::Overseas);
    core.board.frames = savedFrame;
    player.OpenMenu();
    player.Tap(Text::MenuItem2);
    player.TapNode("SaveSlot", 3);
    const GameConfigSaveData saved = app.Settings()._GameConfigOverSea;
    // The copy above is taken first. Lowering the difficulty by one then makes the current
    // settings differ from those in the save, which brings up the question below.
    app.ChangeSettings([](SavedataInfomation& settings) { --settings._GameConfigOverSea._Difficulty; });

    Launch();
    // Clears the frame count, so that a count of 50000 or more later has to come from the save.
    core.board = {};
    player.TapSaveBadge(Mode::Overseas);
    player.TapNode("SaveSlot", 3);
    EXPECT_TRUE(player.Sees(Text::DialogMesDataLoadNotMatche));
    player.Tap(Text::CommonNo);
    EXPECT_NE(app.Settings()._GameConfigOverSea, saved);

    player.TapNode("SaveSlot", 3);
    player.Tap(Text::CommonYes);
    player.WaitForGame();
    // The game runs on after loading, so the count may already have passed the saved one.
    EXPECT_GE(core.board.frames, savedFrame);
    EXPECT_EQ(PlayedMode(), Mode::Overseas);
    app.Restart();
    app.WaitForFlow(FlowID::Logo);
    // Read after a restart, so the save's settings must have been stored and not just used for
    // that one game.
    EXPECT_EQ(app.Settings()._GameConfigOverSea, saved);
}

}  // namespace

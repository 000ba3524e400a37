/*
 * Opens the manual from the pause menu and from the title and checks where leaving it leads. Going
 * back shows the menu again and closing resumes the game, but once the game is over the menu is
 * the only place to return to. The fixture adds a recording core to the shared pause journey, so
 * that a test can end the game at will.
 */
#include "pause_journey.h"
#include "support/host/recording_core.h"
#include "support/players/title_visitor.h"
#include "support/senses/layout_check.h"

namespace QX_Application {
namespace {

using test::Mode;

class ManualInPlay : public test::PauseJourney {
protected:
    ManualInPlay() { core.InstallIn(app.Host()); }
    // The core belongs to this class and is destroyed before the base's app, so the application
    // has to stop here, while the core still exists.
    ~ManualInPlay() override { app.Stop(); }

    void OpenManual() {
        player.Choose({ID::OptionMenuManual});
        player.WaitToSee("P02");
        player.Settle();
    }

    test::RecordingCore core;
};
INSTANTIATE_FOR_BOTH_HANDS(ManualInPlay);

TEST_P(ManualInPlay, ReturnsToTheMenuAndClosesToTheGame) {
    player.StartGame(Mode::Original);
    player.OpenMenu();
    OpenManual();
    player.Back();
    player.WaitToSee(Text::MenuItem6);
    OpenManual();
    player.Close();
    player.WaitForGame();
    EXPECT_FALSE(player.SeesNode("ManualWindow"));
}

TEST_P(ManualInPlay, TheMenuTakesAPressInTheFirstFrameAfterTheManual) {
    const engine::KeyCode cancel =
        GetParam() == test::Hands::Touch ? engine::KeyCode::Escape : test::Gamer::KeyOf(test::Gamer::B);
    player.StartGame(Mode::Original);
    player.OpenMenu();
    OpenManual();
    player.Hold(cancel);
    player.Release(cancel);
    // Waits just until a menu row is there. Settling here would let frames pass and miss the
    // moment this test is about.
    ASSERT_TRUE(app.WaitUntil([&] { return player.SeesNode("OptionRow"); }));
    player.Hold(cancel);
    player.Release(cancel);
    player.Settle();
    EXPECT_TRUE(player.IsPlaying());
}

TEST_P(ManualInPlay, OpensUprightAfterTheScreenHasBeenTurned) {
    player.StartGame(Mode::Original);
    player.OpenPage(ID::SettingMenuDisplay);
    // Two steps lead from the horizontal to the vertical direction, and leaving the page then asks
    // for confirmation.
    player.Change(ID::Direction);
    player.Change(ID::Direction);
    player.Return();
    player.Answer(Text::DialogMesDisplayRotateConfirm, true);
    player.WaitToSee("Sound Settings");
    player.Settle();
    player.Return();
    OpenManual();
    EXPECT_THAT(test::FindLayoutFaults(ScreenWrapper::GetCanvasRotation(DisplayDirection::Prtrait)),
                testing::IsEmpty());
    player.Close();
    player.WaitForGame();
}

TEST_P(ManualInPlay, CannotCloseTheMenuOfAGameThatIsOver) {
    player.StartGame(Mode::HiScore);
    core.SetPlaying(true);
    player.Settle();
    core.EndGame();
    player.WaitToSee(Text::MenuItem9);
    OpenManual();
    EXPECT_FALSE(player.SeesNode("ButtonCross"));
    // There is no cross to touch, so the finger goes back while the controller tries to close;
    // both must end at the menu.
    GetParam() == test::Hands::Touch ? player.Back() : player.Close();
    player.WaitToSee(Text::MenuItem9);
}

TEST(ManualAtTheTitle, OpensFromItsRowAndLeavesTheTitleAtRest) {
    test::App app({.start = false});
    test::TitleVisitor player(app);
    player.Arrive();
    player.Tap(TLocalizeText::TitleGameModeManual);
    player.Tap("P07");
    player.WaitToSee("Turbo gauge");
    player.TapNode("ButtonCross");
    player.Settle();
    EXPECT_TRUE(player.IsAtRest());
}

}  // namespace
}  // namespace QX_Application

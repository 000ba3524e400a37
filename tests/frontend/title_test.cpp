/*
 * Operates the title by touch, controller and back button, and follows what each leads to: guide,
 * manual, quit question, web pages and the window of saves. Arrive brings the player to the title
 * with the given saves in their slots. Tests of refused actions check the state after a short wait
 * or a dialog, so that a late effect would still be noticed.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "framework/web_addresses.h"
#include "frontend/title_fixture.h"

namespace {

using namespace QX_Application;
using test::Mode;
using testing::ElementsAre;

class Title : public test::TitleFixture {
protected:
    static bool ShowsLogotype(const char* picture) {
        // Compares the sprites themselves, which relies on loading the same picture twice giving
        // equal results.
        return engine::GetSceneRoot().Find("Logotype")->Get<engine::Image>()->GetSprite() ==
               engine::LoadSprite(picture);
    }
    void DeleteSlot(int slot, int answer = Text::CommonYes) {
        player.TapNode("DeleteSlot", slot);
        player.Tap(answer);
    }
};

TEST_F(Title, TheGuideLineAndTheLogotypeFollowTheController) {
    player.SetUpController();
    player.Arrive();
    EXPECT_TRUE(player.Sees(Text::TitleGuideMessageJapan));
    EXPECT_TRUE(ShowsLogotype("title/game_japanese"));
    player.Push(PadAxis::Down);
    EXPECT_TRUE(player.Sees(Text::TitleGuideMessageOverseas));
    EXPECT_TRUE(ShowsLogotype("title/game_english"));

    // Set before arriving; on the manual entry the logotype is then expected to be the Japanese
    // one.
    app.Host().language = engine::SystemLanguage::Japanese;
    player.Arrive();
    player.Push(PadAxis::Up);
    EXPECT_TRUE(player.Sees(Text::TitleGuideMessageManualLabel));
    EXPECT_TRUE(ShowsLogotype("title/game_japanese"));
}

TEST_F(Title, TheManualOpensAndGivesTheTitleBack) {
    player.Arrive();
    player.Tap(Text::TitleGameModeManual);
    player.TapNode("ButtonCross");
    EXPECT_TRUE(player.IsAtRest());
}

TEST_F(Title, ScrollingTheGuideDoesNotLeaveItButAButtonDoes) {
    player.SetUpController();
    player.Arrive();
    player.OpenGuide(Mode::Original);
    // Neither a drag nor the stick may start the game. The second that follows gives a wrong start
    // time to show.
    player.Drag({640, 250}, {640, 500});
    player.Push(PadAxis::Down);
    app.Wait(1);
    EXPECT_EQ(app.Flow(), FlowID::Title);
    player.Push(Button::Credit);
    player.WaitForGame();
}

TEST_F(Title, QuittingNeedsAYes) {
    player.Arrive();
    player.Back();
    player.Tap(Text::CommonNo);
    EXPECT_FALSE(app.Host().quit);
    EXPECT_TRUE(player.IsAtRest());
    player.Back();
    player.Tap(Text::CommonYes);
    EXPECT_TRUE(app.Host().quit);
}

TEST_F(Title, PolicyAndTermsOpenInTheLanguageOneAtATime) {
    app.Host().language = engine::SystemLanguage::Japanese;
    player.Arrive();
    // Located beforehand, because the tap has to land on this spot while the first page is still
    // being opened.
    const engine::Vec2 terms = player.Locate(GetText(Text::DialogTermsJumpBottun));
    player.Tap(Text::DialogPrivacyPolicyJumpBottun);
    EXPECT_THAT(app.Host().openedAddresses, ElementsAre());
    // Comes too soon after the first tap and is ignored; only the same tap a second later opens
    // the terms. The list below would otherwise hold three addresses.
    player.TapAt(terms);
    app.Wait(1);
    player.TapAt(terms);
    app.Wait(1);
    const WebAddresses& addresses = WebAddresses::Instance();
    EXPECT_THAT(app.Host().openedAddresses,
                ElementsAre(addresses.privacyPolicy.japanese, addresses.termsOfUse.japanese));
}

TEST_F(Title, DeletingTheLastSaveTakesItsBadgeAway) {
    player.Arrive({{Mode::Overseas, 1}, {Mode::Overseas, 4}});
    EXPECT_FALSE(player.SeesSaveBadge(Mode::Original));
    player.TapSaveBadge(Mode::Overseas);
    // Slot 0 is empty: tapping it does nothing, and deleting it does not even ask.
    player.TapNode("SaveSlot", 0);
    player.TapNode("DeleteSlot", 0);
    EXPECT_FALSE(player.Sees(Text::DialogMesDataDelete));

    DeleteSlot(1);
    // Slot 4 is now the only save, and after a No it must go on holding the badge.
    DeleteSlot(4, Text::CommonNo);
    EXPECT_TRUE(player.SeesSaveBadge(Mode::Overseas));
    DeleteSlot(4);
    EXPECT_FALSE(player.SeesSaveBadge(Mode::Overseas));
    player.TapNode("ButtonCross");
    EXPECT_TRUE(player.IsAtRest());

    // Arriving again shows that the deletion was stored and not just taken off the screen.
    player.Arrive();
    EXPECT_FALSE(player.SeesSaveBadge(Mode::Overseas));
}

TEST_F(Title, ADeleteThatIsNotStoredLeavesTheSlot) {
    player.Arrive({{Mode::Original, 2}});
    player.TapSaveBadge(Mode::Original);
    // The store fails only from here on, so the save itself was written properly.
    app.Host().store.Fail();
    DeleteSlot(2);
    EXPECT_TRUE(player.SeesSaveBadge(Mode::Original));
    EXPECT_TRUE(player.SeesPartOf("2026/"));
    EXPECT_TRUE(app.Settings().GetStateSave(2).IsFilled());
}

TEST_F(Title, TheControllerOpensTheLoadWindowOnlyWhereThereIsASave) {
    player.SetUpController();
    player.Arrive({{Mode::Overseas, 0}});
    // The badge row is entered with two buttons, but this mode has no save and nothing opens. The
    // next mode has one, and there the buttons work with either of them held.
    PressWith(Button::Start, Button::C);
    EXPECT_FALSE(player.Sees(Text::CaptionLoad));

    player.Push(PadAxis::Down);
    PressWith(Button::C, Button::Start);
    EXPECT_TRUE(player.Sees(Text::DataControlItemExp1L));
    PressWith(Button::Credit, Button::C);
    EXPECT_TRUE(player.Sees(Text::DialogMesDataDelete));
    // The first B closes the question and the second the window. Settling in between keeps the
    // second press from falling into the first closing.
    player.Push(Button::B);
    player.Settle();
    player.Push(Button::B);
    player.Settle();
    EXPECT_TRUE(player.Sees(Text::TitleGuideMessageOverseas));

    // The cursor is still on the badge, and yet confirming means the row.
    player.Push(Button::A);
    app.Wait(1);
    EXPECT_FALSE(player.SeesNode("RootMode"));
}

}  // namespace

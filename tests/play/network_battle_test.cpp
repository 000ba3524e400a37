/*
 * Checks network play against a simulated partner. NetworkMatch stands for the other side: a test
 * picks a rule in the menu, Connect brings the match about with a board state, and Play runs
 * frames with the partner's buttons. Whole board states are compared as bytes, so any difference
 * in the simulation shows. A prepared race decides which player's ride ends first, and with that
 * which question follows.
 */
#include <gmock/gmock.h>

#include "emulator/morvane_emulator.h"
#include "localisation/text_ids.h"
#include "support/network/network_match.h"
#include "support/players/controller.h"

namespace QX_Application {
namespace {

using Text = TLocalizeText;
using Core = MorvaneEmurater;
using Mode = Network::NetworkBattle::kBattleMode;
using test::NetworkMatch;

class NetworkPlay : public testing::Test {
protected:
    Bytes Board() const {
        Bytes state;
        gamer.Screen().GetStateData(state);
        return state;
    }

    /// A race in which only that player is still riding after one second.
    static Bytes RaceOutlastedBy(std::uint32_t start) {
        // Works on the core itself, without the app. The buttons are set once and stay for all the
        // frames stepped.
        const auto hold = [](std::uint32_t buttons, int frames) {
            Core::MORVANE_SetButtons(buttons);
            while (frames-- > 0) Core::MORVANE_StepFrame();
        };
        Core::MORVANE_Start();
        Core::MORVANE_SetGameMode(MORVANE_GAMEMODE_HISCORE);
        Core::MORVANE_SetSoftDip({{0x10, 0, 0, 0, 0, 0, 1, 1, 1}});
        hold(0, 60);
        // The mask leaves the other player's start button. For MORVANE_P1_START the second
        // player's is held for 720 frames, and the first player's follows for one frame just
        // before the state is saved.
        hold((MORVANE_P1_START | MORVANE_P2_START) & ~start, 12 * 60);
        hold(start, 1);
        // The buffer must have its full size before the core writes into it.
        Bytes state(Core::MORVANE_GetStateSize());
        Core::MORVANE_SaveState(state.data(), static_cast<int>(state.size()));
        return state;
    }

    void PlayUntilSeen(NetworkMatch& match, int text) {
        // The bound of 600 frames keeps a missing text from hanging the test. The assertion leaves
        // only this helper, so the calling test runs on after a failure.
        for (int frame = 0; frame < 600 && !gamer.Sees(text); ++frame) match.Play(0);
        ASSERT_TRUE(gamer.Sees(text));
    }

    test::App app{{.start = false}};
    test::Gamer gamer{app};
};

TEST_F(NetworkPlay, LateInputIsPlayedAgainAlsoUnderThePauseMenu) {
    NetworkMatch match(app, /*host=*/true);
    gamer.Tap(Text::MatchingRuleFriend);
    gamer.Tap(Text::MatchingPartHost);
    gamer.WaitToSee(Text::MatchingWait1);
    EXPECT_EQ(NetworkMatch::Own().Mode(), Mode::FriendHost);
    match.Connect();
    // The host's board is the one that counts: the state sent to the partner must equal it byte
    // for byte.
    EXPECT_EQ(match.sentState, Board());
    EXPECT_TRUE(gamer.Sees("Hostess"));
    EXPECT_TRUE(gamer.Sees("Visitor"));

    std::vector<std::uint32_t> inputs;
    for (int frame = 0; frame < 2000; ++frame) {
        // The steering changes side every 11 frames, so input that arrives 5 frames late is often
        // not what was played in the meantime.
        const std::uint32_t steering = frame / 11 % 2 == 0 ? MORVANE_P2_LEFT : MORVANE_P2_RIGHT;
        // The last ten inputs are alike, so those still on their way when the loop ends bring
        // nothing new.
        inputs.push_back(MORVANE_P2_BUTTONA | (frame < 1990 ? steering : 0));
        // The menu opens at frame 1500, and the remaining 500 frames have to be played and
        // corrected beneath it.
        if (frame == 1500) app.Devices().SetKey(engine::KeyCode::Escape, true);
        match.Play(inputs.back(), /*delay=*/5);
    }
    EXPECT_FALSE(gamer.IsPlaying());
    const Bytes played = Board();

    // The result is kept first, because this overwrites the board. The same inputs are then
    // stepped in order, without delay, from the state both sides began with; a late input played
    // wrongly would leave a different state.
    gamer.Screen().SetStateData(match.sentState);
    for (const std::uint32_t input : inputs) {
        Core::MORVANE_SetButtons(input);
        Core::MORVANE_StepFrame();
    }
    EXPECT_EQ(played, Board());
}

TEST_F(NetworkPlay, TheGuestIsPlayerTwoAndARandomRematchSkipsTheQuestion) {
    NetworkMatch match(app, /*host=*/false);
    const Bytes race = RaceOutlastedBy(MORVANE_P1_START);
    gamer.Tap(Text::MatchingRuleRandom);
    match.Connect(race);
    // The guest takes over the state it receives instead of starting a board of its own.
    EXPECT_EQ(Board(), race);

    gamer.HoldPad(0, "A");
    gamer.HoldPad(1, "L1");
    const auto message = Network::PacketClass::InputMessage::Export(NetworkMatch::Own().sent.back().data);
    // The newest input in the last message sent is the touch on A as player two's button. The coin
    // from L1 is left out.
    EXPECT_EQ(message.value()._PendingContorllers.back(), MORVANE_P2_BUTTONA);
    gamer.FingerUp(0);
    gamer.FingerUp(1);

    PlayUntilSeen(match, Text::MatchingBattleGameOver);
    gamer.Tap(Text::CommonYes);
    gamer.WaitToSee(Text::MatchingWait1);
    // After a random match, yes leads straight back to the search, with no question about the rule
    // or the part.
    EXPECT_EQ(NetworkMatch::Own().Mode(), Mode::World);
}

TEST_F(NetworkPlay, CancelOnTheQuestionAfterAMatchIsNo) {
    NetworkMatch match(app, /*host=*/false);
    gamer.Tap(Text::MatchingRuleRandom);
    match.Connect(RaceOutlastedBy(MORVANE_P1_START));
    PlayUntilSeen(match, Text::MatchingBattleGameOver);
    gamer.Back();
    // Reaching the title shows that going back was taken as no, since yes would lead to a new
    // search.
    EXPECT_TRUE(app.WaitUntil([&] { return app.Flow() == FlowID::Title; }, 30));
}

TEST_F(NetworkPlay, WhenThePartnersGameEndsNoLeadsToTheTitle) {
    NetworkMatch match(app, /*host=*/false);
    // Here the guest rides longer than the partner. That brings the text for the partner's end,
    // where the other race brings the one for the guest's own.
    const Bytes race = RaceOutlastedBy(MORVANE_P2_START);
    gamer.Tap(Text::MatchingRuleFriend);
    gamer.Tap(Text::MatchingPartGuest);
    match.Connect(race);
    PlayUntilSeen(match, Text::MatchingBattleGameEnd);
    gamer.Tap(Text::CommonNo);
    app.WaitForFlow(FlowID::Title);
    EXPECT_FALSE(Network::NetworkBattle::Instance());
}

TEST_F(NetworkPlay, ASilentPartnerOrAStateThatTheBoardRefusesIsAnError) {
    for (const bool host : {true, false}) {
        NetworkMatch match(app, host);
        gamer.Tap(Text::MatchingRuleRandom);
        match.Connect({1, 2, 3});
        // Each role meets a different failure. The host gets no frames from Play, so its partner
        // is silent; the guest does get them, so the three bytes that are no board state must be
        // what causes the error.
        host ? gamer.WaitToSee(Text::MattchingBattleError) : PlayUntilSeen(match, Text::MattchingBattleError);
        gamer.Tap(Text::CommonClose);
        app.WaitForFlow(FlowID::Title);
    }
}

TEST_F(NetworkPlay, ACancelledSearchStartsAfreshTwentySecondsAfterItHasEnded) {
    const NetworkMatch match(app, /*host=*/true);
    gamer.Tap(Text::MatchingRuleRandom);
    gamer.WaitToSee(Text::MatchingWait1);
    test::Controller(app).Cancel();
    EXPECT_TRUE(NetworkMatch::Own().cancelled);
    gamer.Tap(Text::CommonClose);
    // These 30 seconds must not count towards the wait, because the search has not reported its
    // end yet.
    app.Wait(30);
    NetworkMatch::Own().matching->OnNetworkBattleModeFinish(true);
    // The wait runs from the call above: after 19.5 seconds the choice is still missing, and after
    // 20.5 it is there.
    app.Wait(19.5F);
    EXPECT_FALSE(gamer.Sees(Text::MatchingRuleSelect));
    app.Wait(1);
    EXPECT_TRUE(gamer.Sees(Text::MatchingRuleSelect));
    EXPECT_FALSE(NetworkMatch::Own().cancelled);
}

TEST_F(NetworkPlay, TheReleasesOwnTransportNeverStartsAMatch) {
    // No NetworkMatch is created here, so the app keeps its own transport. The search goes on
    // showing its text, and the board is never initialised.
    app.StartAt(FlowID::Emurater,
                [](auto& information) { information.Status()._GameMode = EmuraterDefine::GameModeNetwork; });
    gamer.Tap(Text::MatchingRuleRandom);
    app.Wait(30);
    gamer.WaitToSee(Text::MatchingSetupGame1);
    EXPECT_FALSE(gamer.Screen().IsInitialized());
}

}  // namespace
}  // namespace QX_Application

/*
 * Changes the pause menu's settings pages and follows each value to where it takes effect: the
 * board's memory, the sound output, the on-screen pad or the stored settings. Pages differ in when
 * they store, so many checks sit just before or just after a page is left. Game settings ask
 * first, because they reach the board through a reset, and the button page refuses to be left
 * while a required key is unassigned. Each page can be restored by itself, and the last test
 * restores them all together.
 */
#include "pause_journey.h"
#include "support/host/recording_core.h"
#include "support/stages/pad.h"

namespace QX_Application {
namespace {

using test::Mode;
using testing::ElementsAre;

class SettingsPages : public test::PauseJourney {
protected:
    SettingsPages() { core.InstallIn(app.Host()); }
    // The application is stopped while the core still exists; app belongs to the base class and is
    // destroyed after it.
    ~SettingsPages() override { app.Stop(); }

    /// The start of the board's soft settings.
    std::vector<int> SoftDip() const { return {core.board.softDip.Data, core.board.softDip.Data + 10}; }

    /// Of what is heard in the next half second.
    float Loudness() {
        float peak = 0;
        // Time passes before listening begins, so that sounds from earlier actions do not count.
        app.Wait(1);
        app.Host().onSound = [&](std::span<const float> samples) {
            for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        };
        // Moves the selection by controller and by pointer, to call forth the menu's own sounds
        // with either kind of player.
        player.Push(PadAxis::Down);
        player.Hover(player.Locate(ID::GetCaption(ID::MorvaneVolume)));
        player.Hover(player.Locate(ID::GetCaption(ID::MenuSEVolume)));
        player.Settle();
        // The listener refers to the local peak and must be gone before this method returns.
        app.Host().onSound = nullptr;
        return peak;
    }

    static float PadOpacity() { return InputWrapper::Instance().GetVirtualButton().Root().GetOpacity(); }

    test::RecordingCore core;
};
INSTANTIATE_FOR_BOTH_HANDS(SettingsPages);

TEST_P(SettingsPages, GameSettingsReachTheBoardThroughAReset) {
    player.StartGame(Mode::Overseas);
    player.OpenPage(ID::SettingMenuGame);
    player.Change(ID::Difficulty);
    player.Change(ID::Continue);
    player.Change(ID::StoryMode, false);
    EXPECT_THAT(player.Values(ID::Continue), ElementsAre("No ")) << "one past No Limit";
    player.Choose({ID::DetailSetting});
    player.Change(ID::DemoSound, false);
    player.Change(ID::PlayManual, false);
    player.Change(ID::PlayTime, false);
    player.Change(ID::ContinueTime);
    // Returning from the detail page must not lose the difficulty changed on the page above it.
    player.Return();
    EXPECT_THAT(player.Values(ID::Difficulty), ElementsAre("LEVEL 5"));
    player.Return();
    // Leaving the page has only raised the question; until it is answered, the stored settings
    // stay at their defaults.
    EXPECT_EQ(Stored()._GameConfigOverSea, GameConfigSaveData::Reset());
    player.Answer(Text::DialogMesGameSettingChange, true);
    player.WaitForGame();

    // The last entry is the difficulty, counted from 0, so LEVEL 5 appears as 4. The sixth entry
    // is left unchecked.
    const auto changed = ElementsAre(0x59, 0x02, 0x01, 0x03, 0, testing::_, 1, 1, 1, 4);
    EXPECT_THAT(SoftDip(), changed);
    // Wipes the board, so that the same values can only come back from the stored settings at the
    // next start.
    core.board = {};
    player.StartGame(Mode::Overseas);
    EXPECT_THAT(SoftDip(), changed);
    // The two versions of the game keep separate settings, and changing one must not touch the
    // other.
    EXPECT_EQ(Stored()._GameConfigOriginal, GameConfigSaveData::Reset());

    player.OpenPage(ID::SettingMenuGame);
    Restore(ID::GameSettingInitialize);
    player.Close();
    player.Answer(Text::DialogMesGameSettingChange, true);
    player.WaitForGame();
    EXPECT_EQ(Stored()._GameConfigOverSea, GameConfigSaveData::Reset()) << "the preferences too";
}

TEST_P(SettingsPages, ARefusedGameChangeIsKeptOrRevertedButNeverStored) {
    player.StartGame(Mode::Original);
    player.OpenPage(ID::SettingMenuGame);
    player.Change(ID::Difficulty);
    player.Return();
    player.Answer(Text::DialogMesGameSettingChange, false);
    // A second question follows the refusal. No keeps the changes on the page, so LEVEL 5 is still
    // shown but not stored.
    player.Answer(Text::DialogMesGameSettingCancel, false);
    EXPECT_THAT(player.Values(ID::Difficulty), ElementsAre("LEVEL 5"));

    player.Choose({ID::DetailSetting});
    player.Change(ID::PlayTime);
    player.Close();
    player.Answer(Text::DialogMesGameSettingChange, false);
    // Yes drops all pending changes, those of the detail page as well as the difficulty changed
    // earlier on the page above.
    player.Answer(Text::DialogMesGameSettingCancel, true);
    EXPECT_THAT(player.Values(ID::PlayTime), ElementsAre("3 m 0 s"));
    player.Return();
    EXPECT_THAT(player.Values(ID::Difficulty), ElementsAre("LEVEL 4"));

    core.noteCalls = true;
    // Nothing is pending any more, so closing leads to the game without a question.
    player.Close();
    player.WaitForGame();
    // The shortened text matches both "Reset" and "reset".
    EXPECT_THAT(core.calls, testing::Not(testing::Contains(testing::HasSubstr("eset"))));
    EXPECT_EQ(Stored()._GameConfigOriginal, GameConfigSaveData::Reset());
}

TEST_P(SettingsPages, EachPlayersButtonsAreAssignedAndRestoredApart) {
    player.StartGame(Mode::Original);
    player.OpenPage(ID::SettingMenuButton);
    // The rows of a player follow one another, so first plus an offset names the same button for
    // either player.
    for (const int first : {ID::ButtonP1A, ID::ButtonP2A}) {
        // A from OFF to Throttle, B to Turbo, X to A+B, Y to Brakes, L1 to OFF, R1 to Add Credits, L2 to Start.
        for (const int row : {2, 0, 1, 3, 4, 5, 7}) player.Change(first + row);
        // The choices run Start, Add Credits, OFF, Throttle, so two steps back from OFF give
        // Start.
        player.Change(first + 6, false);
        player.Change(first + 6, false);
        player.SlideRapidFireUp(first + 3);
        EXPECT_THAT(player.Values(first + 3), ElementsAre("Brakes", "x 30"));
        EXPECT_THAT(player.Values(first + 6), ElementsAre("Start"));
        // Only the first round goes on to the other player's page; the second ends there.
        if (first == ID::ButtonP1A) player.Choose({ID::ChangePlayer2});
    }
    EXPECT_TRUE(player.Sees("Player 2 Button Settings"));
    EXPECT_TRUE(InputWrapper::Instance().IsButtonVisibleVirtualPad(PadButton::A));
    // A button set to OFF disappears from the on-screen pad, while A, which was OFF before, is now
    // shown.
    EXPECT_FALSE(InputWrapper::Instance().IsButtonVisibleVirtualPad(PadButton::L1));
    EXPECT_EQ(InputWrapper::Instance().IsActiveVirtualPad(), GetParam() == test::Hands::Touch);
    CloseAndRestart();

    using enum MorvaneButton::ID;
    // In the order of the rows: the fourth entry also carries the rapid fire rate of 30 set by the
    // slider.
    const ButtonConfigSaveData::ButtonConfig assigned{{A}, {C}, {AB}, {B, 30}, {OFF}, {Credit}, {Start}, {A}};
    EXPECT_THAT(Stored()._ButtonConfig._Player, ElementsAre(assigned, assigned));

    player.OpenPage(ID::SettingMenuButton);
    player.Choose({ID::ChangePlayer2});
    Restore(ID::ButtonP2Initialize);
    player.Choose({ID::ChangePlayer1});
    // Switching to the other player stores the page being left, so player 2 is already at the
    // defaults while player 1 keeps the assignments.
    EXPECT_THAT(Stored()._ButtonConfig._Player, ElementsAre(assigned, ButtonConfigSaveData::Reset().Player2()));
    Restore(ID::ButtonP1Initialize);
    player.Return();
    EXPECT_EQ(Stored()._ButtonConfig, ButtonConfigSaveData::Reset());
    EXPECT_FALSE(InputWrapper::Instance().IsActiveVirtualPad());
}

TEST_P(SettingsPages, TheButtonPageCannotBeLeftWithoutStartAndCredit) {
    player.StartGame(Mode::Original);
    player.OpenPage(ID::SettingMenuButton);
    EXPECT_NEAR(PadOpacity(), 128 / 255.0F, 1e-3) << "the pad shows through behind the page";
    // One step takes L1 from Add Credits to OFF, and R1 from Start to Add Credits. Either change
    // alone leaves a required key without a button.
    for (const int row : {ID::ButtonP1L1, ID::ButtonP1R1}) {
        player.Change(row);
        // Returning, closing and switching players are all ways off the page, and each must be
        // stopped by the same message.
        player.Return();
        player.Answer(Text::DialogMesNoRequiredKey, true);
        player.Close();
        player.Answer(Text::DialogMesNoRequiredKey, true);
        player.Choose({ID::ChangePlayer2});
        player.Answer(Text::DialogMesNoRequiredKey, true);
        EXPECT_TRUE(player.Sees("Player 1 Button Settings"));
        EXPECT_EQ(Stored()._ButtonConfig, ButtonConfigSaveData::Reset());
        // Takes the change back, so that the next row is tested by itself and the page can be left
        // at the end.
        player.Change(row, false);
    }
    player.Close();
    player.WaitForGame();
    EXPECT_EQ(PadOpacity(), 1) << "the game shows the pad as stored";
}

TEST_P(SettingsPages, VolumesAreHeardAtOnce) {
    player.StartGame(Mode::Original);
    player.OpenPage(ID::SettingMenuSound);
    EXPECT_GT(Loudness(), 0);
    // Pairs each row with the stored field it controls, so that one loop can cover them all.
    const std::array volumes{std::pair(ID::MenuSEVolume, &SoundConfigSaveData::_MenuSEVolume),
                             std::pair(ID::MenuBGMVolume, &SoundConfigSaveData::_MenuBGMVolume),
                             std::pair(ID::MorvaneVolume, &SoundConfigSaveData::_MorvaneVolume),
                             std::pair(ID::ApplicationVolume, &SoundConfigSaveData::_ApplicationVolume)};
    auto expected = SoundConfigSaveData::Reset();
    for (const auto& [row, field] : volumes) {
        player.Slide(row, false);
        EXPECT_EQ(Loudness(), 0);
        // The slider is already heard, but expected still lacks this row's zero, because storing
        // waits for the page to be left.
        EXPECT_EQ(Stored()._SoundConfig, expected) << "until the page is left";
        // The zeros add up from round to round, so each comparison also confirms what the previous
        // round stored.
        expected.*field = 0;
        player.Return();
        player.Choose({ID::SettingMenuSound});
    }
    CloseAndRestart();
    EXPECT_EQ(Stored()._SoundConfig, expected);

    player.OpenPage(ID::SettingMenuSound);
    // A refused restore has to leave the volumes at zero.
    Restore(ID::SoundInitialize, false);
    EXPECT_THAT(player.Values(ID::MorvaneVolume), ElementsAre("0"));
    Restore(ID::SoundInitialize);
    // Sound must be back while the page is still open, before anything is stored.
    EXPECT_GT(Loudness(), 0);
    player.Close();
    EXPECT_EQ(Stored()._SoundConfig, SoundConfigSaveData::Reset());
}

TEST_P(SettingsPages, QuickStartRemembersTheRunningMode) {
    player.StartGame(Mode::Overseas);
    player.OpenPage(ID::SettingMenuUser);
    player.Change(ID::QuickStart);
    player.Change(ID::LongPressPuaseOpen);
    player.Change(ID::OnlineRankingRistration, false);
    CloseAndRestart();
    EXPECT_EQ(Stored()._UserConfig, (UserConfigSaveData{{}, true, EmuraterDefine::GameModeOverseas, true, false}));

    player.OpenPage(ID::SettingMenuUser);
    Restore(ID::UserInitialize);
    player.Return();
    // Restoring resets the three switches but keeps the remembered mode, which is not a preference
    // set on this page.
    EXPECT_EQ(Stored()._UserConfig, (UserConfigSaveData{{}, false, EmuraterDefine::GameModeOverseas, false, true}));
}

TEST_P(SettingsPages, TheOnScreenPadIsItsOwnPreview) {
    player.StartGame(Mode::Original);
    player.OpenPage(ID::SettingMenuVirtualPad);
    player.Change(ID::VirtualPadStickType);
    player.Slide(ID::VirtualPadStickAngle, true);
    player.Slide(ID::VirtualPadStickLengthMin, true);
    EXPECT_EQ(PadOpacity(), 1);
    player.Slide(ID::VirtualPadTransparent, false);
    EXPECT_EQ(PadOpacity(), 0);

    player.Choose({ID::VirtualPadEdit});
    // Noted before the drag, as the point to which restoring must bring the button back.
    const engine::Vec2 home = test::PadPoint(VirtualButtonID::R1);
    player.Drag(home, home - engine::Vec2(300, 0));
    const engine::Vec2 moved = test::PadPoint(VirtualButtonID::R1);
    // The button was dragged 300 to the left; asking for more than 200 leaves room for how the
    // drag is carried out.
    EXPECT_LT(moved.x, home.x - 200);
    player.Return();
    CloseAndRestart();

    // A copy, so these values stay those found after the restart.
    const VirtualPadConfigSaveData pad = Stored()._VirtualPadConfig;
    EXPECT_EQ(std::tuple(pad._StickType, pad._Transparent, pad._ObliqueInputSensitivity, pad._StickLengthMin),
              std::tuple(1, 0, 675, 700));
    // The button was moved in landscape, so the portrait layout must still be the default.
    EXPECT_EQ(pad.GetPadLayoutInfo(DisplayDirection::Prtrait), PadLayoutInfo());
    player.OpenPage(ID::SettingMenuVirtualPad);
    EXPECT_EQ(test::PadPoint(VirtualButtonID::R1), moved);
    Restore(ID::VirtualPadInitialize);
    EXPECT_EQ(test::PadPoint(VirtualButtonID::R1), home);
    EXPECT_EQ(PadOpacity(), 1);
    player.Return();
    EXPECT_EQ(Stored()._VirtualPadConfig, VirtualPadConfigSaveData::Reset());
}

TEST_P(SettingsPages, RestoringAllSparesTheOtherVersionAndWhatIsNoSetting) {
    SettingsRecords expected;
    app.ChangeSettings([&](SavedataInfomation& settings) {
        settings._GameConfigOverSea._Difficulty = 7;
        settings._ProfileConfig._Name = "Rider";
        settings._RankingScoreConfig.SetCheckedRank(0, 9);
        // The dividing line of this test: what is set above must survive the restore, and what is
        // set below must go back to its default.
        expected = settings;
        settings._GameConfigOriginal._Difficulty = 0;
        settings._DisplayConfig.SetDirection(DisplayDirection::Prtrait);
        settings._SoundConfig._MenuSEVolume = 5;
        settings._ButtonConfig.Player1().ButtonA.ButtonID = MorvaneButton::AB;
        settings._UserConfig._LongPressMenuOpen = true;
        settings._VirtualPadConfig._Transparent = 9;
    });
    player.StartGame(Mode::Original);
    player.OpenPage(ID::SettingMenuInitialize);
    player.Answer(Text::DialogMesAllReset, true);
    player.WaitForGame();
    EXPECT_EQ(player.Screen().GetDirection(), DisplayDirection::LandScape);
    EXPECT_EQ(CurrentDirection(), DisplayDirection::LandScape);
    // The running game must have the default difficulty on its board at once, without another
    // start.
    EXPECT_EQ(SoftDip().back(), GameConfigSaveData::DefaultValueDifficulty);
    // Starts again before comparing, so that the settings checked are the stored ones.
    player.StartGame(Mode::Original);
    EXPECT_EQ(SettingsRecords(Stored()), expected);
}

}  // namespace
}  // namespace QX_Application

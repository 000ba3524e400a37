/*
 * Starts games by different routes and checks what reaches the core before its first frame: the
 * order of calls, the region, the core mode and the soft dips. The scripted core notes its calls
 * once noteCalls is set, and CallsBeforeTheFirstFrame cuts that list at the first frame. The state
 * save tests change the core's board so that a resumed game can be told from a new one. The last
 * two tests look at the picture settings and at the wait for the leaderboard.
 */
#include <algorithm>

#include "play_fixture.h"
#include "support/senses/sight.h"

namespace {

using namespace QX_Application;
using engine::SystemLanguage;
using test::Mode;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class GameStart : public test::PlayFixture {
protected:
    GameStart() {
        // The values differ from the defaults, and the two difficulties from each other, so a dip
        // filled from the wrong mode's settings shows up. Times are written as decimal digits in
        // hexadecimal places: 0x02 and 0x30 are 2 minutes 30 seconds.
        app.ChangeSettings([](SavedataInfomation& settings) {
            settings._GameConfigOriginal = {{}, 5, 7, 1, 0, 1, 0x30, 0x02, 0x04, 0x15};
            settings._GameConfigOverSea._Difficulty = 6;
        });
    }

    std::vector<std::uint8_t> Dips() const { return {core.board.softDip.Data, core.board.softDip.Data + 10}; }
    std::vector<std::string> CallsBeforeTheFirstFrame() const {
        // A frame begins with IsSkipFrame. If no frame has run, the whole list is returned.
        return {core.calls.begin(), std::ranges::find(core.calls, "IsSkipFrame")};
    }
};

TEST_F(GameStart, EachModeHasItsRegionCoreModeAndSoftDips) {
    using Bytes10 = std::array<std::uint8_t, 10>;
    // The score modes take these dips whatever the player has set; the last entry, the difficulty,
    // is 3 and not the stored 5 or 6.
    constexpr Bytes10 Fixed{0, 3, 0, 3, 0, 0, 1, 1, 1, 3};
    // Original and Overseas keep their region against the language: Japan with English, Europe
    // with Japanese. In the two score modes the language decides, and Japanese gives Japan. The
    // dips begin with seconds and minutes of play time, then seconds and minutes of continue time,
    // then the continues, so Original's 2:30, 4:15 and 7 become 0x30, 2, 0x15, 4, 7.
    const struct {
        Mode mode;
        SystemLanguage language;
        int region;
        int coreMode;
        Bytes10 dips;
    } cases[] = {
        {Mode::Original, SystemLanguage::English, MORVANE_REGION_JAPAN, 0, {0x30, 2, 0x15, 4, 7, 0, 1, 0, 1, 5}},
        {Mode::Overseas, SystemLanguage::Japanese, MORVANE_REGION_EUROPE, 0, {0, 3, 0, 3, 100, 0, 0, 0, 0, 6}},
        {Mode::HiScore, SystemLanguage::French, MORVANE_REGION_EUROPE, 1, Fixed},
        {Mode::HiScore, SystemLanguage::Japanese, MORVANE_REGION_JAPAN, 1, Fixed},
        {Mode::Tarvosk, SystemLanguage::English, MORVANE_REGION_EUROPE, 2, Fixed},
        {Mode::Tarvosk, SystemLanguage::Japanese, MORVANE_REGION_JAPAN, 2, Fixed},
    };
    core.noteCalls = true;
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // The list goes on growing from game to game. Without this, the first case's calls would
        // be compared again and the count of End would rise.
        core.calls.clear();
        app.Host().language = each.language;
        player.StartGame(each.mode);

        EXPECT_THAT(CallsBeforeTheFirstFrame(), ElementsAre("GetStateSize", "Start", "SetRegionCode", "SetHardDip",
                                                            "SetGameMode", "GetSoftDip", "SetSoftDip", "Reset"));
        EXPECT_EQ(core.region, each.region);
        EXPECT_EQ(core.gameMode, each.coreMode);
        EXPECT_THAT(Dips(), ElementsAreArray(each.dips));

        app.Stop();
        EXPECT_EQ(std::ranges::count(core.calls, "End"), 1);
    }
}

TEST_F(GameStart, AStateSaveResumesAndItsSettingsBecomeTheStoredOnes) {
    player.StartGame(Mode::Overseas);
    // The frame count marks the snapshot: a resumed game goes on from 9000, a new one starts far
    // below.
    core.board.frames = 9000;
    // This difficulty is changed in the core alone, while the settings still say 6, so finding 1
    // later shows that it came out of the snapshot.
    core.board.softDip.Data[MORVANE_SOFTDIP_DIFFICULTY] = 1;
    ASSERT_TRUE(app.Settings().WriteStateSave(1, 2, core.Snapshot(), Bytes(StateSave::ThumbnailSize)));
    app.Stop();

    core.noteCalls = true;
    player.StartGame(Mode::Overseas, SavedataInfomation::GetStateSaveSlotIndex(1, 2));
    // LoadState stands before GetSoftDip, so the dips are read from the resumed game. SetSoftDip
    // and Reset are absent; a reset would throw the resumed game away.
    EXPECT_THAT(CallsBeforeTheFirstFrame(), ElementsAre("GetStateSize", "Start", "SetRegionCode", "SetHardDip",
                                                        "LoadState", "SetGameMode", "GetSoftDip"));
    EXPECT_EQ(core.region, MORVANE_REGION_EUROPE);
    EXPECT_GT(core.board.frames, 9000U);
    // The request for a slot is used up by the start, so it does not carry over to the next game.
    EXPECT_EQ(app.Information().Status()._UseStateSave, PlayerStatus::NoStateSave);

    // An empty slot starts a new game, with the settings that the resumed one left.
    player.StartGame(Mode::Overseas, SavedataInfomation::GetStateSaveSlotIndex(1, 3));
    EXPECT_LT(core.board.frames, 9000U);
    EXPECT_EQ(core.board.softDip.Data[MORVANE_SOFTDIP_DIFFICULTY], 1);
    // Only the settings of the resumed mode were replaced; Original keeps its own.
    EXPECT_EQ(app.Settings()._GameConfigOriginal._Difficulty, 5);
}

TEST_F(GameStart, ASnapshotThatTheCoreRefusesStartsANewGameWithTheStoredSettings) {
    player.StartGame(Mode::Original);
    const GameConfigSaveData stored = app.Settings()._GameConfigOriginal;
    const auto dips = Dips();
    // Seven bytes stand for a snapshot that the core does not accept.
    const Bytes fromAnotherCore(7, 1);
    ASSERT_TRUE(app.Settings().WriteStateSave(0, 0, fromAnotherCore, Bytes(StateSave::ThumbnailSize)));
    app.Stop();

    // The board still holds the dips of the first game. Clearing it makes sure that the dips
    // compared below were set by the new start.
    core.board = {};
    core.noteCalls = true;
    player.StartGame(Mode::Original, SavedataInfomation::GetStateSaveSlotIndex(0, 0));
    // The refused LoadState is followed by the rest of an ordinary start, with SetSoftDip and
    // Reset.
    EXPECT_THAT(CallsBeforeTheFirstFrame(),
                ElementsAre("GetStateSize", "Start", "SetRegionCode", "SetHardDip", "LoadState", "SetGameMode",
                            "GetSoftDip", "SetSoftDip", "Reset"));
    EXPECT_EQ(Dips(), dips);
    EXPECT_EQ(app.Settings()._GameConfigOriginal, stored);
}

TEST_F(GameStart, OnlyOriginalModeShowsThePlayersPictureSettings) {
    app.ChangeSettings([](SavedataInfomation& settings) {
        DisplayConfigSaveData& display = settings._DisplayConfig;
        display.SetLayout(DisplayDirection::LandScape, DisplayLayout::ID_CustomLandscape);
        display.SetPositionInfo(DisplayDirection::LandScape, 150, -30);
        display.SetSizeInfo(DisplayDirection::LandScape, 100, 100);
        display._UseFrame = true;
        display._FilterParamRGBNoise = 0.05F;
        display._TextureFilter = 0;
    });
    // The node is looked up afresh at each use, because a new game is started between the checks.
    const auto picture = [] { return test::FindNodes("Picture").at(0); };

    player.StartGame(Mode::Original);
    EXPECT_EQ(picture()->GetLocalPosition(), engine::Vec2(150, -30));
    EXPECT_NEAR(picture()->GetSize().x, 608, 0.01F);
    EXPECT_TRUE(player.SeesNode("Border"));
    EXPECT_TRUE(player.Screen().GetMaterial().IsKeywordEnabled("FLAG_RGB_NOISE_ON"));
    // The material gets half of the stored strength: 0.05 becomes 0.025.
    EXPECT_FLOAT_EQ(player.Screen().GetMaterial().GetFloat("_RGBNoise"), 0.025F);
    EXPECT_EQ(player.Screen().GetTexture()->GetFilter(), engine::Filter::Point);

    // The settings are unchanged, so the missing border and noise are due to the mode alone.
    player.StartGame(Mode::HiScore);
    EXPECT_EQ(picture()->GetSize().y, 896);
    EXPECT_FALSE(player.SeesNode("Border"));
    EXPECT_FALSE(player.Screen().GetMaterial().IsKeywordEnabled("FLAG_RGB_NOISE_ON"));
}

TEST_F(GameStart, WaitsForTheLeaderboard) {
    app.Host().services.AddOwnScore(RankingBoard::RankingTypeOriginal, 500);
    // The scores arrive later than the one second waited below, so the core must not be running
    // yet at that point.
    app.Host().services.Delay(test::ScriptedServices::Call::LoadScores, 3);
    app.StartAt(FlowID::Emurater);
    app.Wait(1);
    EXPECT_FALSE(core.running);
    player.WaitForGame();
}

}  // namespace

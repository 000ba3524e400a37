/*
 * Drives the save and load pages of the pause menu through a simulated player and checks both the
 * page and what `Stored()` reports. `SaveTo` goes from the running game to the save page and
 * leaves it open, so the slot calls that follow act on that page until `Close`, `Return` or a
 * restart. `Watch` turns the running game into a list of picture hashes, which lets two runs be
 * compared. The tests depend on their order of calls, since a slot that is filled asks a question
 * where an empty one does not.
 */
#include "pause_journey.h"
#include "support/senses/log_record.h"
#include "support/senses/playing_sounds.h"
#include "support/senses/sight.h"

namespace QX_Application {
namespace {

using test::Mode;

class SaveSlots : public test::PauseJourney {
protected:
    static long EmptySlotsShown() { return std::ranges::count(test::VisibleTexts(), "No Data"); }

    /// The next different pictures of a game that is left alone.
    std::vector<std::size_t> Watch() {
        // Only neighbours that are equal are merged, so a picture that comes back later stays in
        // the list. 240 steps with no change at all would give a single entry.
        std::vector<std::size_t> frames;
        for (int frame = 0; frame < 240; ++frame) {
            app.Step();
            const auto pixels = player.Screen().GetTexture()->GetPixels();
            frames.push_back(
                std::hash<std::string_view>()({reinterpret_cast<const char*>(pixels.data()), pixels.size()}));
        }
        frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
        return frames;
    }

    void SaveTo(int slot) {
        player.OpenMenu();
        player.Choose({ID::OptionMenuSave});
        player.ChooseSlot(slot);
    }
};
INSTANTIATE_FOR_BOTH_HANDS(SaveSlots);

TEST_P(SaveSlots, ASavedGameGoesOnFrameForFrameAfterARestart) {
    player.StartGame(Mode::Overseas);
    for (const auto& [control, button] : {std::pair("L1", test::Gamer::Credit), std::pair("R1", test::Gamer::Start)}) {
        GetParam() == test::Hands::Touch ? player.TapPad(control) : player.Push(button);
    }
    app.Wait(20);
    SaveTo(2);
    EXPECT_EQ(EmptySlotsShown(), 4);
    player.Close();
    const auto original = Watch();
    // Also guards the `subspan(60, 120)` below, which needs at least 180 pictures.
    ASSERT_GT(original.size(), 200U) << "the game stands still";
    SaveTo(3);
    // The Overseas slots follow the five Original ones in the store, so slots 2 and 3 of the page
    // are 7 and 8 here.
    EXPECT_NE(Stored().GetStateSave(7)._Data, Stored().GetStateSave(8)._Data);

    player.StartGame(Mode::Overseas);
    player.OpenMenu();
    player.Choose({ID::OptionMenuLoad});
    // Slot 0 is empty, so this choice must neither load anything nor get in the way of the next
    // one.
    player.ChooseSlot(0);
    player.ChooseSlot(2);
    player.Answer(Text::DialogMesDataLoadConfirme, true);
    ASSERT_TRUE(app.WaitUntil([&] { return player.IsPlaying(); }));
    const auto loaded = Watch();
    // Pictures 60 to 179 must turn up in one unbroken run, but anywhere in `loaded`. The second
    // watch may therefore begin some pictures earlier or later than the first.
    const auto stretch = std::span(original).subspan(60, 120);
    EXPECT_FALSE(std::ranges::search(loaded, stretch).empty());
}

TEST_P(SaveSlots, OverwritingAndDeletingAskFirst) {
    player.StartGame(Mode::Original);
    SaveTo(1);
    // A copy, as slot 1 is overwritten below.
    const StateSave first = Stored().GetStateSave(1);
    player.ChooseSlot(1);
    player.Answer(Text::DialogMesDataSaveOW, false);
    EXPECT_EQ(Stored().GetStateSave(1)._Day, first._Day);
    player.ChooseSlot(1);
    player.Answer(Text::DialogMesDataSaveOW, true);
    // Strictly greater, so `_Day` has to tell apart two saves made within one test.
    EXPECT_GT(Stored().GetStateSave(1)._Day, first._Day);

    // Slot 4 is still empty and is filled without a question, which leaves slot 0 as the empty one
    // to try to delete.
    player.ChooseSlot(4);
    player.DeleteSlot(0);
    EXPECT_FALSE(player.Sees(Text::DialogMesDataDelete)) << "an empty slot";
    player.DeleteSlot(4);
    player.Answer(Text::DialogMesDataDelete, true);
    player.Return();
    player.Choose({ID::OptionMenuLoad});
    player.DeleteSlot(1);
    player.Answer(Text::DialogMesDataDelete, false);
    // Four empty slots mean that slot 4 went on the save page and that slot 1 survived the
    // refusal.
    EXPECT_EQ(EmptySlotsShown(), 4);
    player.DeleteSlot(1);
    player.Answer(Text::DialogMesDataDelete, true);
    EXPECT_EQ(EmptySlotsShown(), 5);
    CloseAndRestart();
    EXPECT_FALSE(Stored().HasStateSave(EmuraterDefine::GameModeOriginal));
}

TEST_P(SaveSlots, LoadingTakesOverTheSlotsGameSettings) {
    app.ChangeSettings([](SavedataInfomation& settings) { settings._GameConfigOriginal._Difficulty = 6; });
    player.StartGame(Mode::Original);
    SaveTo(0);
    // The slot keeps 6 while the settings move to 1. This mismatch brings up another question than
    // the plain load confirmation.
    app.ChangeSettings([](SavedataInfomation& settings) { settings._GameConfigOriginal._Difficulty = 1; });
    player.Return();
    player.Choose({ID::OptionMenuLoad});
    player.ChooseSlot(0);
    player.Answer(Text::DialogMesDataLoadNotMatche, false);
    EXPECT_EQ(Stored()._GameConfigOriginal._Difficulty, 1);
    player.ChooseSlot(0);
    player.Answer(Text::DialogMesDataLoadNotMatche, true);
    player.WaitForGame();
    player.StartGame(Mode::Original);
    EXPECT_EQ(Stored()._GameConfigOriginal._Difficulty, 6);
}

TEST_P(SaveSlots, WhatDoesNotReachTheDiskIsNotShownAsDone) {
    player.StartGame(Mode::Original);
    SaveTo(0);
    const StateSave saved = Stored().GetStateSave(0);
    const test::LogRecord log;
    // Fails only after slot 0 has been saved, so there is a good save that the failed deletion
    // must leave alone.
    app.Host().store.Fail();
    bool refusalHeard = false;
    app.Host().onSound = [&](auto) { refusalHeard |= std::ranges::count(test::PlayingSounds(), "invalid") > 0; };
    player.ChooseSlot(1);
    // Reads the flag and clears it, so that the deletion has to earn its own refusal sound.
    EXPECT_TRUE(std::exchange(refusalHeard, false));
    player.DeleteSlot(0);
    player.Answer(Text::DialogMesDataDelete, true);
    EXPECT_TRUE(refusalHeard);
    // The handler refers to a local variable and the host outlives the test body, so it is taken
    // off here.
    app.Host().onSound = nullptr;

    EXPECT_EQ(EmptySlotsShown(), 4);
    EXPECT_TRUE(Stored().GetStateSave(0) == saved);
    EXPECT_TRUE(Stored().GetStateSaveConfig(0)._Enable);
    EXPECT_FALSE(Stored().GetStateSaveConfig(1)._Enable);
    // One line for the save to slot 1 and one for the deletion of slot 0.
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("was not written")).Times(2));
}

}  // namespace
}  // namespace QX_Application

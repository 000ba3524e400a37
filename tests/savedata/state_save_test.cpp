/*
 * Pins down the bytes of a state save slot and how slots behave when stored, loaded, deleted or
 * refused. A slot is a time of 8 bytes, a picture, 16 bytes of game settings and the core's
 * snapshot. The tests write through the settings or put a blob straight into the store, then load
 * the slots of a mode and compare them with a copy taken before. Starting the stage again makes
 * sure that the answer comes from the store and not from memory.
 */
#include "engine/base/time.h"
#include "savedata/stored_data.h"

namespace QX_Application {
namespace {

using namespace std::string_literals;
using Slots = test::StoredData;

TEST_F(Slots, ASaveIsStoredAsTimePictureSettingsAndSnapshotAndComesBack) {
    app.Settings()._GameConfigOverSea = {{}, 7, 5, 1, 0, 1, 0x30, 0x01, 0x12, 0x45};
    ASSERT_TRUE(app.Settings().WriteStateSave(1, 3, {'c', 'o', 'r', 'e'}, Thumbnail('p')));
    // Slots are numbered through with five to a mode: mode 1, slot 3 is 1 * 5 + 3 = 8.
    const StateSave saved = app.Settings().GetStateSave(8);

    std::string time;
    // The time is written with its lowest byte first; the cast keeps the low byte and the shift
    // brings down the next one.
    for (std::int64_t ticks = engine::LocalTicks(); time.size() < 8; ticks >>= 8) time += static_cast<char>(ticks);
    // The stored order differs from the order of the fields: the 5 continues come eighth, between
    // the minutes 0x12 and the seconds 0x45 of the continue time. The s suffix keeps the zero
    // bytes, at which a plain literal would end.
    const std::string settings = "\x07\x01\x00\x01\x30\x01\x12\x05\x45\0\0\0\0\0\0\0"s;
    EXPECT_TRUE(Decode("OverSea3") == time + std::string(286'720, 'p') + settings + "core");

    app.StartStage();
    // The flag is already known before the slots of that mode have been loaded.
    EXPECT_TRUE(app.Settings().HasStateSave(1));
    EXPECT_FALSE(app.Settings().HasStateSave(0));
    app.Settings().LoadStateSaves(1);
    EXPECT_TRUE(app.Settings().GetStateSave(8) == saved);
    EXPECT_EQ(GameConfigSaveData::ConvertToInstance(saved._GameSetting), app.Settings()._GameConfigOverSea);

    ASSERT_TRUE(app.Settings().DeleteStateSave(1, 3));
    // Deleting zeroes the time and drops picture and snapshot, but the game settings stay in the
    // slot.
    EXPECT_EQ(Decode("OverSea3"), std::string(8, '\0') + settings);
    app.StartStage();
    app.Settings().LoadStateSaves(1);
    EXPECT_FALSE(app.Settings().HasStateSave(1));
    EXPECT_FALSE(app.Settings().GetStateSave(8).IsFilled());
}

TEST_F(Slots, AShortBlobOrAnImpossibleTimeLeavesTheSlotAsItWas) {
    ASSERT_TRUE(app.Settings().WriteStateSave(0, 0, {1}, Thumbnail(2)));
    const StateSave saved = app.Settings().GetStateSave(0);
    // The first blob is one byte short of the 286744 that time, picture and settings need. The
    // next two are long enough but carry impossible times; eight bytes of 0xFF, for instance, read
    // as -1. "AAAA" decodes to just three bytes and "?" is not Base64.
    for (const std::string& text : {Encode(std::string(286'743, '\0')), Encode(std::string(300'000, '\x7F')),
                                    Encode(std::string(300'000, '\xFF')), "AAAA"s, "?"s}) {
        store.Set("Original0", text);
        app.Settings().LoadStateSaves(0);
        EXPECT_TRUE(app.Settings().GetStateSave(0) == saved);
    }
}

TEST_F(Slots, SettingsThatASlotCarriesOutsideTheirListsComeBackAsDefaults) {
    // Level 10, no story, with demo sound, play time 1 m 30 s, continue time 0 m 75 s and 101 continues.
    const std::string settings = "\x09\x01\x00\x00\x30\x01\x00\x65\x75\0\0\0\0\0\0\0"s;
    store.Set("Original2", Encode(std::string(8 + StateSave::ThumbnailSize, '\0') + settings + "core"));
    app.Settings().LoadStateSaves(0);

    // Difficulty, continues and continue time keep their defaults here: 101 continues become 100,
    // and 0 m 75 s becomes 3 m 0 s. The story mode and the play time of 1 m 30 s are valid and are
    // taken over.
    GameConfigSaveData expected = GameConfigSaveData::Reset();
    expected._StoryMode = 1;
    expected._PlayTimeMin = 0x01;
    expected._PlayTimeSec = 0x30;
    EXPECT_EQ(GameConfigSaveData::ConvertToInstance(app.Settings().GetStateSave(2)._GameSetting), expected);
}

TEST_F(Slots, AWriteOrDeleteThatFailsChangesNeitherSlotNorFlag) {
    SavedataInfomation& settings = app.Settings();
    ASSERT_TRUE(settings.WriteStateSave(0, 0, {1}, Thumbnail(1)));
    const StateSave saved = settings.GetStateSave(0);
    store.Fail();
    // The three failures cover replacing a filled slot, filling an empty one and deleting.
    EXPECT_FALSE(settings.WriteStateSave(0, 0, {2}, Thumbnail(2)));
    EXPECT_FALSE(settings.WriteStateSave(1, 0, {2}, Thumbnail(2)));
    EXPECT_FALSE(settings.DeleteStateSave(0, 0));
    store.Recover();
    // The store works again, so these two are refused for their arguments: an empty snapshot and a
    // mode that does not exist.
    EXPECT_FALSE(settings.WriteStateSave(0, 0, {}, Thumbnail(2)));
    EXPECT_FALSE(settings.WriteStateSave(2, 0, {2}, Thumbnail(2)));
    EXPECT_TRUE(settings.GetStateSave(0) == saved);

    // Committing and starting again would bring to light a failed write that had lingered in
    // memory.
    ASSERT_TRUE(settings.Commit());
    app.StartStage();
    app.Settings().LoadStateSaves(0);
    EXPECT_TRUE(app.Settings().GetStateSave(0) == saved);
    EXPECT_TRUE(app.Settings().HasStateSave(0));
    EXPECT_FALSE(app.Settings().HasStateSave(1));
}

}  // namespace
}  // namespace QX_Application

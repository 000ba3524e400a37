/*
 * Follows saved bytes on their way into the store and back: encryption and Base64 as plain
 * conversions, then the manager that keeps bytes as Base64 text under a key. The conversions
 * report failure by an empty result, the manager by a false return and in part by a log line. The
 * fixture therefore pairs a store that can be made to fail with a record of the log.
 */
#include <gmock/gmock.h>

#include "framework/save/android_save_data_manager.h"
#include "framework/save/save_data_information_utility.h"
#include "support/app.h"
#include "support/senses/log_record.h"

namespace QX_Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Utility = SaveDataInfomationUtility;

constexpr std::string_view Iv = "0123456789abcdef";
constexpr std::string_view Key = "fedcba9876543210";

TEST(Cipher, PadsToWholeBlocksAndGivesNothingForWhatItCannotDecrypt) {
    // At least one byte of padding is added: 15 bytes fill up to 16, while 16 need a whole further
    // block and become 32.
    for (const auto& [length, padded] : {std::pair{0U, 16U}, {15U, 16U}, {16U, 32U}}) {
        const Bytes plain(length, 7);
        const Bytes secret = Utility::EncryptionFromByte(plain, Iv, Key);
        EXPECT_EQ(secret.size(), padded);
        EXPECT_EQ(Utility::DecryptorToByte(secret, Iv, Key), plain);
    }
    const Bytes secret = Utility::EncryptionFromString("a text of two blocks", Iv, Key);
    // The 20 characters encrypt to 32 bytes, so 31 are no whole number of blocks.
    EXPECT_THAT(Utility::DecryptorToByte(ByteView(secret).first(31), Iv, Key), IsEmpty());
    // Exchanged, both still have 16 characters, so this refusal does not come from a wrong length.
    EXPECT_THAT(Utility::DecryptorToByte(secret, Key, Iv), IsEmpty());
    EXPECT_THAT(Utility::DecryptorToByte(secret, Iv, "short"), IsEmpty());
}

TEST(Base64, TakesOnlyThePaddedStandardForm) {
    // The digits 62, 63 and 60 give the bits of 0xFB and 0xFF, followed by two zero bits.
    EXPECT_THAT(Utility::ConvertToByteFromString("+/8="), ElementsAre(0xFB, 0xFF));
    EXPECT_EQ(Utility::ConvertToStringFromByte(Bytes{0xFB}), "+w==");
    for (const char* text : {"+/8", "-_8=", "AA=A", "A===", "====", " AAA", "AAA\n", "AA==AAAA"}) {
        EXPECT_THAT(Utility::ConvertToByteFromString(text), IsEmpty()) << text;
    }
}

class SaveStore : public testing::Test {
protected:
    test::App app{test::Bare()};
    test::FailingStore& store = app.Host().store;
    AndroidhSaveDataManager saves{store};
    test::LogRecord log;
};

TEST_F(SaveStore, AWriteThatFailsSaysSoAndLeavesTheOldValue) {
    ASSERT_TRUE(saves.Save(Bytes{1, 2, 3}, "key"));
    EXPECT_EQ(store.Get("key"), "AQID");
    store.Fail();
    EXPECT_FALSE(saves.Save(Bytes{4}, "key"));
    EXPECT_FALSE(saves.Save(Bytes{4}, "other"));
    store.Recover();
    // A later write that succeeds must not carry the failed ones along, so the values are checked
    // after it.
    ASSERT_TRUE(saves.Save(Bytes{5}, "third"));
    EXPECT_EQ(saves.Load("key"), (Bytes{1, 2, 3}));
    EXPECT_FALSE(saves.IsHaveSaveData("other"));
}

TEST_F(SaveStore, WhatIsEmptyMissingOrGarbledIsRefusedWithItsMessage) {
    struct Foreign : SaveDataInfomation {
        void Reset() override {}
        void Mapping() override {}
    };
    // Finding nothing stored is no error: these calls leave the log empty.
    EXPECT_FALSE(saves.ConfigLoad());
    EXPECT_FALSE(saves.StateSaveLoad("Original0"));
    saves.CreateConfigSaveData(AndroidSaveDataInfomation());
    EXPECT_THAT(log.lines, IsEmpty());

    store.Set("garbled", "?");
    EXPECT_FALSE(saves.Save({}, "key"));
    EXPECT_FALSE(saves.ConfigSave(Foreign()));
    EXPECT_FALSE(saves.ConfigSave(AndroidSaveDataInfomation()));
    // Nothing is under this key, since the empty save above was refused.
    EXPECT_FALSE(saves.Load("key"));
    EXPECT_FALSE(saves.Load("garbled"));
    EXPECT_THAT(log.lines, testing::IsSupersetOf({
                               "SaveError SaveData Byte is null\n",
                               "SaveError SaveDataInfomation is null\n",
                               "SaveError SaveDataInfomation bytedata is null\n",
                               "LoadError SaveData is null\n",
                               "LoadError SaveData stringdata is null ?\n",
                           }));
    EXPECT_FALSE(saves.IsHaveConfigSaveData());
}

}  // namespace
}  // namespace QX_Framework

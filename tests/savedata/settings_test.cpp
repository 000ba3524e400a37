/*
 * Checks the settings against their stored text, in both directions. One test spells out the JSON
 * of a first run; the others put altered or damaged text into the store, start again and look at
 * what the application makes of it. A single bad value falls back to its default, while text that
 * is unusable as a whole is backed up together with the state saves before defaults replace it.
 * The last test covers what Initialize resets and what it leaves alone.
 */
#include "savedata/stored_data.h"

namespace QX_Application {
namespace {

using Settings = test::StoredData;

// Gives a JSON array of equal elements: "0" three times becomes [0,0,0].
std::string Repeat(std::string_view element, int count) {
    return fmt::format("[{}]", fmt::join(std::vector(count, element), ","));
}

// Gives members that share one value, without the braces, so that the caller can join them with
// others: -1 for A and B becomes "A":-1,"B":-1.
std::string Object(std::string_view value, std::initializer_list<std::string_view> names) {
    std::vector<std::string> members;
    for (const std::string_view name : names) members.push_back(fmt::format(R"("{}":{})", name, value));
    return fmt::format("{}", fmt::join(members, ","));
}

TEST_F(Settings, AFirstRunStoresTheDefaultsInTheKnownForm) {
    const std::string game = R"({"_Difficulty":3,"_Continue":100,"_StoryMode":0,"_DemoSound":0,"_PlayManual":0,)"
                             R"("_PlayTimeSec":0,"_PlayTimeMin":3,"_ContinueTimeMin":3,"_ContinueTimeSec":0})";
    const std::string buttons =
        R"({"ButtonA":{"ButtonID":34,"RapidFireSpeed":0},"ButtonB":{"ButtonID":2,"RapidFireSpeed":0},)"
        R"("ButtonX":{"ButtonID":4,"RapidFireSpeed":0},"ButtonY":{"ButtonID":0,"RapidFireSpeed":0},)"
        R"("ButtonL1":{"ButtonID":32,"RapidFireSpeed":0},"ButtonR1":{"ButtonID":30,"RapidFireSpeed":0},)"
        R"("ButtonL2":{"ButtonID":34,"RapidFireSpeed":0},"ButtonR2":{"ButtonID":34,"RapidFireSpeed":0}})";
    const std::string layout = R"({"_Buttons":)" + Repeat(R"({"_Position":{"x":0.0,"y":0.0},"_Scale":1.0})", 19) + "}";
    const std::string controller =
        R"({"JoystickName":"",)" +
        Object("-1", {"JoystickIndex", "ButtonA", "ButtonB", "ButtonC", "ButtonD", "ButtonL1", "ButtonL2", "ButtonR1",
                      "ButtonR2", "ButtonOption"}) +
        "," +
        Object(R"({"ID":-1,"Plus":false})", {"AxisL2", "AxisR2", "DpadUp", "DpadDown", "DpadLeft", "DpadRight",
                                             "StickUp", "StickDown", "StickLeft", "StickRight"}) +
        "}";
    // The tick count differs from run to run, so it is taken from the running application. The
    // rest is fixed text, compared character by character, so the order of members and forms such
    // as 0.0 count too.
    const std::vector<std::string> members{
        R"("_Ticks":)" + std::to_string(app.Settings()._Ticks),
        R"("_Version":"zolvek.0.0.0")",
        R"("_GameConfigOriginal":)" + game,
        R"("_GameConfigOverSea":)" + game,
        R"("_DisplayConfig":{"_UseFrame":false,"_Layout":[0,10,10,0],"_PositionInfo":)" +
            Repeat(R"({"_X":0,"_Y":0})", 4),
        R"("_SizeInfo":[{"_Size":240,"_Ratio":100},{"_Size":169,"_Ratio":100},{"_Size":169,"_Ratio":100})",
        R"({"_Size":240,"_Ratio":100}],"_Direction":0,"_BackGroundImage":0,"_Filter":[0,0,0,0,0,0])",
        R"("_FilterParamRGBNoise":0.0,"_FilterParamScanTailSpeed":0.0,"_FilterParamScanLineSpeed":0.0)",
        R"("_FilterParamCRTDark":0.0,"_TextureFilter":1,"_IsDisplayOffScreen":false})",
        R"("_ButtonConfig":{"_Player":)" + Repeat(buttons, 2) + "}",
        R"("_SoundConfig":{"_ApplicationVolume":100,"_MorvaneVolume":100,"_MenuBGMVolume":100,"_MenuSEVolume":100})",
        R"("_UserConfig":{"_QuickStart":false,"_QuickStartGameMode":0,"_LongPressMenuOpen":false)",
        R"("_OnlineRankingRegistration":true})",
        R"("_ProfileConfig":{"_Name":"","_Country":0})",
        R"("_VirtualPadConfig":{"_Transparent":255,"_StickType":0,"_PadLayoutInfo":)" + Repeat(layout, 4),
        R"("_ObliqueInputSensitivity":600,"_StickLengthMin":500})",
        R"("_RankingScoreConfig":{"_IsHaveReserveScore":[0,0,0],"_ReserveScore":[0,0,0],"_CheckedRank":[0,0,0]})",
        R"("_WebView":{"_UpdateInfomation":""})",
        R"("_StateSaveConfig":)" + Repeat(R"({"_Enable":false})", 10),
        R"("_ControllerConfig":{"Player1SlotId":-1,"Player2SlotId":-1,"Configs":)" + Repeat(controller, 8) + "}",
    };
    // In the format string the doubled braces stand for literal ones, which wrap the joined
    // members into an object.
    EXPECT_EQ(Decode("ConfigSaveData"), fmt::format("{{{}}}", fmt::join(members, ",")));
    // A first run writes the settings but no state save slot.
    EXPECT_FALSE(store.Has("Original0"));
}

TEST_F(Settings, AFieldOutOfRangeTakesItsDefaultAndTheRestIsKept) {
    Json kept = StoredJson();
    // These five values are unusual but allowed, and have to come through unchanged, quotes and
    // non-ASCII text included.
    kept["_ProfileConfig"]["_Name"] = "Ann \"夜\"";
    kept["_DisplayConfig"]["_FilterParamCRTDark"] = 7.5;
    kept["_ButtonConfig"]["_Player"][1]["ButtonY"]["RapidFireSpeed"] = 17;
    kept["_VirtualPadConfig"]["_ObliqueInputSensitivity"] = 123;
    // This fits a signed 64-bit integer but not a double, which would drop the final 1, so the
    // score has to stay an integer all the way.
    kept["_RankingScoreConfig"]["_ReserveScore"][2] = 9'000'000'000'000'000'001;

    Json stored = kept;
    // A missing member comes back with its default and an unknown one is dropped, so neither makes
    // a difference to the expected result.
    stored.erase("_WebView");
    stored["_Unknown"] = 1;
    // Each value lies outside what its field accepts, and kept still has the default there.
    // _Continue, for example, returns to 100 from 256, which does not fit a byte, and _PlayTimeSec
    // returns to 0 from 0x1A, whose second digit is not decimal.
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, int>>{
             {"/_DisplayConfig/_Direction", 4},
             {"/_DisplayConfig/_Layout/1", 7},
             {"/_DisplayConfig/_BackGroundImage", -1},
             {"/_ButtonConfig/_Player/1/ButtonX/ButtonID", 35},
             {"/_ControllerConfig/Player2SlotId", 8},
             {"/_ControllerConfig/Configs/3/JoystickIndex", 99},
             {"/_ControllerConfig/Configs/3/DpadUp/ID", 29},
             {"/_UserConfig/_QuickStartGameMode", 4},
             {"/_GameConfigOverSea/_Difficulty", 8},
             {"/_GameConfigOverSea/_Continue", 256},
             {"/_GameConfigOriginal/_PlayTimeSec", 0x1A},
             {"/_ProfileConfig/_Country", 1000},
         }) {
        // at() throws for a path that does not exist, so a misspelt field cannot slip through as a
        // member that is merely unknown.
        stored.at(Json::json_pointer(field)) = value;
    }
    RestartOn(Encode(stored.dump()));
    EXPECT_EQ(Json::parse(app.Settings().ToJson()), kept);
    // Repairing single fields does not count as damage, so no backup is made.
    EXPECT_FALSE(store.Has("ConfigSaveData.bak"));
}

TEST_F(Settings, UnusableSettingsGiveWayToDefaultsOnlyAfterEverythingIsBackedUp) {
    // Gives the stored settings with one field replaced, encoded again, so that this field is the
    // sole reason for a refusal.
    const auto changed = [&](const char* field, const Json& value) {
        Json json = StoredJson();
        json.at(Json::json_pointer(field)) = value;
        return Encode(json.dump());
    };
    // Each text fails at a later stage: nothing there, no Base64, Base64 that does not decrypt to
    // settings, JSON that is not an object, another version, and a list of three where four are
    // stored. A list of the wrong length spoils the whole text, unlike a bad element inside it.
    const std::string unusable[]{"",
                                 "not Base64",
                                 std::string(64, 'A'),
                                 Encode("[1]"),
                                 changed("/_Version", "0.0.0"),
                                 changed("/_DisplayConfig/_Layout", {0, 10, 10})};
    std::uint8_t round = 0;
    for (const std::string& text : unusable) {
        app.Settings()._ProfileConfig._Name = "Ann";
        // The round number goes into the snapshot, so each round's save differs and a backup left
        // from an earlier round would not match.
        ASSERT_TRUE(app.Settings().WriteStateSave(1, 4, {++round}, Thumbnail(1)));
        const auto save = store.Get("OverSea4");

        RestartOn(text);
        EXPECT_TRUE(SavedataInfomation::IsMatch(app.Settings(), SavedataInfomation())) << text;
        EXPECT_EQ(StoredJson()["_ProfileConfig"]["_Name"], "");
        // An emptied slot is 8 bytes of time, 286720 of picture and 16 of settings, 286744 in all,
        // and every one is zero.
        EXPECT_EQ(Decode("OverSea4"), std::string(286'744, '\0'));
        EXPECT_EQ(store.Get("ConfigSaveData.bak"), text);
        EXPECT_EQ(store.Get("OverSea4.bak"), save);
    }
    // A new backup does not overwrite the one before it but pushes it along: after the last round
    // .bak holds the sixth text and .bak.bak the fifth.
    EXPECT_EQ(store.Get("ConfigSaveData.bak.bak"), unusable[4]);
}

TEST_F(Settings, WithoutABackupNothingIsOverwrittenNotEvenByALaterCommit) {
    ASSERT_TRUE(app.Settings().WriteStateSave(0, 0, {1}, Thumbnail(1)));
    const auto save = store.Get("Original0");
    // RestartOn asserts its own flush, so the failure has to set in after that and hit the backup
    // instead.
    store.Fail(/*after=*/1);
    RestartOn("damaged");
    EXPECT_EQ(store.Get("ConfigSaveData"), "damaged");
    EXPECT_EQ(store.Get("Original0"), save);

    store.Recover();
    // The commit makes up for the missed backup first; without it, the damaged text and the save
    // would be lost here.
    ASSERT_TRUE(app.Settings().Commit());
    EXPECT_EQ(store.Get("ConfigSaveData.bak"), "damaged");
    EXPECT_EQ(store.Get("Original0.bak"), save);
}

TEST_F(Settings, InitialisingKeepsProfileScoresSavesAndControllers) {
    SavedataInfomation& settings = app.Settings();
    settings._ProfileConfig._Name = "Ann";
    settings._RankingScoreConfig.SetReserveSocre(1, 500);
    settings._ControllerConfig.Player1SlotId = 2;
    ASSERT_TRUE(settings.WriteStateSave(0, 1, {1}, Thumbnail(1)));
    // Taken while the fields changed below still have their defaults, so it describes exactly what
    // Initialize should leave behind.
    const SavedataInfomation kept = SavedataInfomation::Copy(settings);

    // From here on the fields are ones that Initialize resets. If one were left out, the
    // comparison with the copy would fail.
    settings._GameConfigOriginal._Continue = settings._GameConfigOverSea._Difficulty = 0;
    settings._DisplayConfig._UseFrame = settings._UserConfig._QuickStart = true;
    settings._ButtonConfig.Player2().ButtonA.ButtonID = settings._SoundConfig._MenuSEVolume = 0;
    settings._VirtualPadConfig._Transparent = 1;
    settings._WebView._UpdateInfomation = "tag";
    settings.Initialize();
    EXPECT_TRUE(SavedataInfomation::IsMatch(settings, kept));
    // The saves are checked on their own: index 1 is the slot 1 of mode 0 written above.
    EXPECT_TRUE(settings.GetStateSave(1).IsFilled());
}

}  // namespace
}  // namespace QX_Application

/*
 * Changes the display page's settings and checks them in three places: in the picture on screen,
 * in the stored settings and again after a restart. The fixture starts a game and opens the page
 * before each test, then finds the game's picture among the shown graphics by its texture.
 * Direction changes get the closest look, since they are previewed at once but need an answer when
 * the page is left. The layout tests cover both a preset and placing the picture by hand.
 */
#include "pause_journey.h"
#include "support/senses/layout_check.h"
#include "support/senses/sight.h"

namespace QX_Application {
namespace {

using test::Mode;
using testing::ElementsAre;
using enum DisplayDirection;

class ScreenPages : public test::PauseJourney {
protected:
    ScreenPages() {
        player.StartGame(Mode::Original);
        player.OpenPage(ID::SettingMenuDisplay);
    }

    // Searches anew on each call, so no node is held across a restart. The cast gives null for
    // graphics of another type, which are passed over.
    engine::Node& Picture() {
        for (const test::Shown& shown : test::AllGraphics()) {
            const auto* image = dynamic_cast<engine::RawImage*>(shown.graphic);
            if (image != nullptr && image->GetTexture() == player.Screen().GetTexture()) return image->GetNode();
        }
        // A missing picture ends the test here, as there is no node to return a reference to.
        throw std::runtime_error("The game is not shown");
    }

    /// "Vertical 1" is two steps from "Horizontal 1".
    void TurnTwice(bool up) {
        player.Change(ID::Direction, up);
        player.Change(ID::Direction, up);
    }

    // Screen, menu and stored settings each have a direction of their own, and all three must
    // agree once the question is answered.
    void ExpectDirection(DisplayDirection direction) {
        EXPECT_EQ(player.Screen().GetDirection(), direction);
        EXPECT_EQ(CurrentDirection(), direction);
        EXPECT_EQ(Stored()._DisplayConfig.GetDirection(), direction);
        EXPECT_THAT(test::FindLayoutFaults(ScreenWrapper::GetCanvasRotation(direction)), testing::IsEmpty());
    }

    /// One of the placement editor's buttons.
    void Edit(const char* button, PadAxis direction) {
        GetParam() == test::Hands::Touch ? player.TapNode(button) : player.Push(direction);
    }
    // With a controller some editor buttons answer to a key and not to a direction, hence the
    // second overload.
    void Edit(const char* button, test::Gamer::Button key) {
        GetParam() == test::Hands::Touch ? player.TapNode(button) : player.Push(key);
    }
};
INSTANTIATE_FOR_BOTH_HANDS(ScreenPages);

TEST_P(ScreenPages, WallpaperBorderAndFiltersArePreviewedAndKept) {
    // Measured before any change, as the reference for the widened picture and for the restored
    // one at the end.
    const float width = Picture().GetSize().x;
    const std::size_t graphics = test::AllGraphics().size();
    player.Change(ID::BackImage);
    player.Change(ID::Frame);
    player.Change(ID::OffScreen);
    // The picture grows by the factor 320/304, so a width of 304 would become 320.
    EXPECT_NEAR(Picture().GetSize().x, width * 320 / 304, 0.1);
    // Wallpaper and border must add at least one graphic each.
    EXPECT_GE(test::AllGraphics().size(), graphics + 2);

    player.Choose({ID::Filter});
    player.Change(ID::FilterCRT);
    player.Change(ID::FilterBlur);
    player.Change(ID::FilterTexture, false);
    for (const int row : {ID::FilterCRTDark, ID::FilterRGBNoise, ID::FilterScanLine, ID::FilterScanTail})
        player.Slide(row, true);
    EXPECT_EQ(player.Screen().GetMaterial().GetKeywords().size(), GameScreen::Filters.size());
    EXPECT_EQ(player.Screen().GetTexture()->GetFilter(), engine::Filter::Point);
    CloseAndRestart();

    // Holds the defaults plus wallpaper, border and off-screen area, but no filters: this is what
    // must remain after the filters alone are restored.
    auto expected = DisplayConfigSaveData::Reset();
    expected._BackGroundImage = 1;
    expected._UseFrame = expected._IsDisplayOffScreen = true;
    // A reference and not a copy, so the comparisons further down see the values after each
    // restore.
    const DisplayConfigSaveData& stored = Stored()._DisplayConfig;
    EXPECT_THAT(stored._Filter, ElementsAre(0, 0, 0, 0, 1, 1));
    EXPECT_THAT((std::array{stored._FilterParamCRTDark, stored._FilterParamRGBNoise, stored._FilterParamScanLineSpeed,
                            stored._FilterParamScanTailSpeed}),
                testing::Pointwise(testing::FloatEq(), {1.5F, 0.1F, 100.0F, 5.0F}));
    EXPECT_EQ(stored._TextureFilter, 0);

    player.OpenPage(ID::SettingMenuDisplay);
    player.Choose({ID::Filter});
    // The page shows the stored 0.1 as 10.
    EXPECT_THAT(player.Values(ID::FilterRGBNoise), ElementsAre("10"));
    Restore(ID::FilterInitialize);
    EXPECT_THAT(player.Screen().GetMaterial().GetKeywords(), testing::IsEmpty());
    player.Return();
    // Restoring the filters must leave the other display settings as they were changed.
    EXPECT_EQ(stored, expected);
    Restore(ID::DisplayInitialize);
    EXPECT_EQ(Picture().GetSize().x, width);
    player.Return();
    EXPECT_EQ(stored, DisplayConfigSaveData::Reset());
}

TEST_P(ScreenPages, APresetOrAPlacementByHandMovesThePicture) {
    player.Choose({ID::Layout, ID::LayoutHorizonLeft});
    EXPECT_EQ(Picture().GetLocalPosition(), engine::Vec2(-230, 0));
    CloseAndRestart();
    EXPECT_EQ(Picture().GetLocalPosition(), engine::Vec2(-230, 0));

    player.OpenPage(ID::SettingMenuDisplay);
    player.Choose({ID::Layout, ID::LayoutHorizonCustom});
    Edit("ButtonLeft", PadAxis::Left);
    // Undoes the step to the left, so the position below comes from one step right and one step
    // down: (1, -1).
    Edit("ButtonReset", test::Gamer::C);
    Edit("ButtonRight", PadAxis::Right);
    Edit("ButtonDown", PadAxis::Down);
    // From here the same directions alter the size, which is why the position stays at (1, -1)
    // after two more steps.
    Edit("ButtonChange", test::Gamer::A);
    Edit("ButtonDown", PadAxis::Down);
    Edit("ButtonLeft", PadAxis::Left);
    EXPECT_EQ(Picture().GetLocalPosition(), engine::Vec2(1, -1));
    const engine::Vec2 size = Picture().GetSize();
    // The first return leaves the editor, the second the layout page.
    player.Return();
    player.Return();
    EXPECT_TRUE(player.Sees("Screen Settings"));
    CloseAndRestart();
    EXPECT_EQ(Stored()._DisplayConfig.GetSizeInfo(LandScape), (DisplayConfigSaveData::DisplaySizeInfo{239, 99}));
    EXPECT_EQ(Picture().GetLocalPosition(), engine::Vec2(1, -1));
    EXPECT_EQ(Picture().GetSize(), size);
}

TEST_P(ScreenPages, EveryWayOutAsksAboutANewDirection) {
    struct Exit {
        // One way of leaving the page, the text that shows where it led, and the way back for the
        // next round. A null text means that it leads into the game.
        std::function<void()> take;
        const char* leadsTo;
        std::function<void()> comeBack;
    };
    const std::vector<Exit> exits{
        {[&] { player.Return(); }, "Sound Settings", [&] { player.Choose({ID::SettingMenuDisplay}); }},
        {[&] { player.Choose({ID::Layout}); }, "Dot-by-Dot", [&] { player.Return(); }},
        {[&] { player.Choose({ID::Filter}); }, "Brightness", [&] { player.Return(); }},
        {[&] { player.Close(); }, nullptr, [&] { player.OpenPage(ID::SettingMenuDisplay); }},
    };
    // The direction last accepted. A refusal leaves it alone, so the accepted round starts from
    // the same side as the refused one.
    DisplayDirection direction = LandScape;
    for (const Exit& exit : exits) {
        for (const bool accept : {false, true}) {
            // Names the exit by its place in the list, for example "2 refused", since the loops
            // share their checks.
            SCOPED_TRACE(testing::Message() << &exit - exits.data() << (accept ? " accepted" : " refused"));
            // Each accepted round turns the screen over, so the first and third exits start from
            // landscape and the second and fourth from portrait.
            const DisplayDirection other = direction == LandScape ? Prtrait : LandScape;
            TurnTwice(other == Prtrait);
            // The new direction must be visible before any question is answered.
            EXPECT_EQ(player.Screen().GetDirection(), other) << "the preview";
            exit.take();
            player.Answer(Text::DialogMesDisplayRotateConfirm, accept);
            if (accept) direction = other;
            exit.leadsTo != nullptr ? player.WaitToSee(exit.leadsTo) : player.WaitForGame();
            player.Settle();
            ExpectDirection(direction);
            exit.comeBack();
        }
    }
}

TEST_P(ScreenPages, RestoringTurnsTheMenuBackAndALaterRefusalKeepsThat) {
    TurnTwice(true);
    player.Close();
    player.Answer(Text::DialogMesDisplayRotateConfirm, true);
    player.StartGame(Mode::Original);
    ExpectDirection(Prtrait);

    player.OpenPage(ID::SettingMenuDisplay);
    // Restoring takes effect without a question about the direction, though it turns the screen
    // back from portrait.
    Restore(ID::DisplayInitialize);
    player.Settle();
    EXPECT_THAT(player.Values(ID::Direction), ElementsAre("Horizontal 1"));
    // One step is enough to make the direction differ and bring up the question.
    player.Change(ID::Direction);
    player.Return();
    player.Answer(Text::DialogMesDisplayRotateConfirm, false);
    // Refusing must lead to the restored landscape and not to the portrait that was stored before
    // it.
    ExpectDirection(LandScape);
}

}  // namespace
}  // namespace QX_Application

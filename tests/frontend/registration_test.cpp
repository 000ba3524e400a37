/*
 * Walks through the first registration, trying to leave it with nothing, with a name only and with
 * both values. Leaving is refused until both are there, and then a question decides whether they
 * are stored.
 */
#include "frontend/title_fixture.h"

namespace {

using namespace QX_Application;
using Registration = test::TitleFixture;

TEST_F(Registration, NeedsBothValuesAndAYesBeforeItStoresThem) {
    // Tries to leave and answers whichever dialog appears, No included, so that the form is open
    // again for the next step.
    const auto isRefused = [&] {
        player.TapNode("ButtonCross");
        const bool refused = player.Sees(Text::DialogMesRequestProfile);
        player.Tap(refused ? Text::CommonClose : Text::CommonNo);
        return refused;
    };
    test::StartAtRegistration(app);
    EXPECT_TRUE(player.Sees(Text::DialogMesFirstRegistration));
    player.Tap(Text::CommonClose);
    EXPECT_TRUE(player.Sees(Text::PSetLayoutItemExp1_1));
    EXPECT_TRUE(isRefused());

    player.TapNode("ProfileName");
    player.Type("Anna");
    player.Press(engine::KeyCode::Return);
    EXPECT_TRUE(isRefused());

    player.TapNode("ProfileCountry");
    EXPECT_TRUE(player.Sees(Text::PSetLayoutItemExp2));
    player.TapNode("CountryListRow", 2);
    EXPECT_FALSE(isRefused());
    // Both values are filled in, but the No has kept them out of the settings.
    EXPECT_EQ(app.Settings()._ProfileConfig, ProfileConfigSaveData::Reset());

    player.TapNode("ButtonCross");
    player.Tap(Text::CommonYes);
    app.WaitForFlow(FlowID::Title);
    player.Arrive();
    EXPECT_EQ(app.Settings()._ProfileConfig._Name, "Anna");
    EXPECT_EQ(app.Settings()._ProfileConfig._Country, 2);
}

}  // namespace

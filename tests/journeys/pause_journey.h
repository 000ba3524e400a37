#pragma once

#include <gmock/gmock.h>

#include "localisation/text_ids.h"
#include "support/players/menu_gamer.h"

namespace test {

/// A way through the OPTION menu that is gone once by touch and once with a controller.
class PauseJourney : public testing::TestWithParam<Hands> {
protected:
    using ID = QX_Application::PauseMenuID;
    using Text = QX_Framework::TLocalizeText;

    QX_Application::SavedataInfomation& Stored() { return app.Settings(); }

    /// Closes the menu, ends the application and plays again.
    void CloseAndRestart(Mode mode = Mode::Original) {
        player.Close();
        player.WaitForGame();
        player.StartGame(mode);
    }

    void Restore(int row, bool yes = true) {
        player.Choose({row});
        player.Answer(Text::DialogMesSettingReset, yes);
    }

    App app{{.start = false}};
    MenuGamer player{app, GetParam()};
};

}  // namespace test

#define INSTANTIATE_FOR_BOTH_HANDS(Suite)                                        \
    INSTANTIATE_TEST_SUITE_P(                                                    \
        By, Suite, testing::Values(test::Hands::Touch, test::Hands::Controller), \
        [](const auto& hands) { return hands.param == test::Hands::Touch ? "Touch" : "Controller"; })

/*
 * Gives the title tests an application whose host already has the recording core when it starts,
 * with a player to operate it.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/host/recording_core.h"
#include "support/players/title_visitor.h"

namespace test {

/// The application on the recording core, not yet started.
class TitleFixture : public ::testing::Test {
protected:
    using Text = QX_Application::TLocalizeText;
    using Call = ScriptedServices::Call;
    using PadAxis = QX_Framework::PadAxis;
    using Button = Gamer::Button;

    TitleFixture() { core.InstallIn(app.Host()); }

    void PressWith(Button held, Button pressed) {
        // The held button goes down first and up last, so the other is pressed within its hold.
        player.Hold(Gamer::KeyOf(held));
        player.Push(pressed);
        player.Release(Gamer::KeyOf(held));
    }

    RecordingCore core;
    App app{{.start = false}};
    TitleVisitor player{app};
    ScriptedServices& services = app.Host().services;
};

}  // namespace test

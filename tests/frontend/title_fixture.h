#pragma once

#include <gmock/gmock.h>

#include "support/recording_core.h"
#include "support/title_visitor.h"

namespace test {

/// The application on the recording core, not yet started.
class TitleFixture : public ::testing::Test {
protected:
    using Text = QX_Application::TLocalizeText;
    using Call = ScriptedServices::Call;
    using Button = Gamer::Button;

    TitleFixture() { core.InstallIn(app.Host()); }

    void Press(Button button) { player.Press(Gamer::KeyOf(button)); }
    void PressWith(Button held, Button pressed) {
        player.Hold(Gamer::KeyOf(held));
        Press(pressed);
        player.Release(Gamer::KeyOf(held));
    }
    void PushDirectionPad(float up) { player.Flick(Gamer::JoystickOf(1), 4, up); }

    RecordingCore core;
    App app{{.start = false}};
    TitleVisitor player{app};
    ScriptedServices& services = app.Host().services;
};

}  // namespace test

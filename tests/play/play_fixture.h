#pragma once

#include <gmock/gmock.h>

#include "support/host/recording_core.h"
#include "support/players/gamer.h"

namespace test {

/// The application on the recording core, not yet started.
class PlayFixture : public ::testing::Test {
protected:
    using Text = QX_Application::TLocalizeText;

    PlayFixture() { core.InstallIn(app.Host()); }

    /// The frames that the board runs in that many of the application's.
    std::uint32_t FramesRunIn(int frames) {
        const std::uint32_t before = core.board.frames;
        app.Step(frames);
        return core.board.frames - before;
    }
    /// Picks a row of the pause menu and confirms it.
    void Confirm(int row) {
        player.Tap(row);
        player.Tap(Text::CommonYes);
    }

    static constexpr int ResetRow = Text::MenuItem6;
    static constexpr int ResetRankingRow = Text::MenuItem7;
    static constexpr int RestartRow = Text::MenuItem9;

    RecordingCore core;
    App app{{.start = false}};
    Gamer player{app};
};

}  // namespace test

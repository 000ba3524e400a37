#pragma once

#include <gtest/gtest.h>

#include "emulator/game_screen.h"
#include "engine/scene/scenes.h"
#include "scenes/play/game_screen.h"
#include "support/app.h"
#include "support/host/recording_core.h"

namespace test {

/// The game screen alone, on the recording core. Each step of the application runs its `Calc`.
class ScreenFixture : public ::testing::Test {
protected:
    using GameScreen = QX_Application::GameScreen;

    ScreenFixture() {
        core.InstallIn(app.Host());
        engine::RunEachFrame([this] {
            screen.Calc();
            return false;
        });
    }

    /// Runs the warm-up too.
    void Start(int gameMode = QX_Application::EmuraterDefine::GameModeOriginal) {
        screen.Init(gameMode, {}, QX_Framework::LocalizeManagerBase::Language::English);
        screen.Reset();
        ASSERT_TRUE(app.WaitUntil([&] { return screen.IsGamePlay(); }));
    }

    RecordingCore core;
    App app{Bare()};
    GameScreen& screen = QX_Application::scenes::GameScreenTemplate(AddCanvas());
};

}  // namespace test

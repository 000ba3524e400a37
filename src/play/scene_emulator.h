#pragma once

#include <utility>

#include "emulator/game_screen.h"
#include "engine/base/run_local.h"
#include "flow/scene_entry.h"
#include "gui/manual/manual.h"
#include "gui/overlay/gui_waiting_frame.h"
#include "gui/widgets/online_player_information.h"
#include "pausemenu/pause_menu_templates.h"
#include "ranking/board/score_board.h"

namespace QX_Application {

/// What the play scene hands its flow.
class SceneEmurater : public SceneEntry {
public:
    SceneEmurater() : SceneEntry(FlowID::Emurater) {}

    engine::Handle<GameScreen> _GameScreen;

    engine::Handle<engine::Node> _MenuRoot;
    PauseMenuLook _PauseMenuLook;
    engine::Handle<engine::Node> _DialogParent;
    engine::Handle<Manual> _Manual;

    engine::Handle<engine::Node> _ScoreRoot;
    engine::Template<ScoreBoardAndRankigListRoot> _ScoreTemplate;
    engine::Template<ScoreBoardAndRankigListRoot> _ScoreVerticalTemplate;

    GuiWaitingFrameItem _GuiWaitingFrameItemTemplate;
    /// For landscape and portrait alike; it goes under the score root.
    engine::Template<OnlinePlayerInfoRoot> _NetworkPlayerInfomationTemplate;
};

/// Holds the game screen's template for as long as the play scene is loaded.
class SceneEmuraterResource : public engine::Component {
public:
    explicit SceneEmuraterResource(engine::Template<GameScreen> gameScreenTemplate)
        : _GameScreenTemplate(std::move(gameScreenTemplate)) {}

    /// Empty outside the play scene.
    static engine::Handle<SceneEmuraterResource> Instance() { return Current(); }

    engine::Template<GameScreen> _GameScreenTemplate;

protected:
    void Awake() override { Current() = this; }

private:
    static engine::Handle<SceneEmuraterResource>& Current() {
        return engine::RunLocal<engine::Handle<SceneEmuraterResource>>();
    }
};

}  // namespace QX_Application

/*
 * Assembles the play scene under one root node. It first adds a resource component that holds the
 * game screen's template, then the scene component, whose fields it fills with canvases, templates
 * and finished parts. The game screen is built at once on its own canvas.
 */
#include "scenes/play/play_scene.h"

#include "engine/ui/canvas.h"
#include "play/scene_emulator.h"
#include "scenes/canvas_order.h"
#include "scenes/manual/manual_window.h"
#include "scenes/pause/pause_menu_look.h"
#include "scenes/play/game_screen.h"
#include "scenes/play/score_board.h"
#include "scenes/widgets/player_cards.h"

namespace QX_Application::scenes {

void BuildPlayScene(engine::Node& root) {
    // Stacking is given by the order value passed in, so a canvas added later need not lie on top.
    const auto addCanvas = [&](const char* name, int order) -> engine::Node& {
        return root.AddChild(name).Add<engine::Canvas>(order).GetNode();
    };

    const auto& resource = root.Add<SceneEmuraterResource>(GameScreenTemplate);
    auto& scene = root.Add<SceneEmurater>();
    scene._GameScreen = resource._GameScreenTemplate(addCanvas("GameCanvas", canvas_order::Scene));
    scene._ScoreRoot = addCanvas("ScoreCanvas", canvas_order::ScoreBoard);
    // Both shapes are stored as functions, so no board is built here and the scene can create the
    // one it needs.
    scene._ScoreTemplate = ScoreBoardTemplate(Shape::Landscape);
    scene._ScoreVerticalTemplate = ScoreBoardTemplate(Shape::Portrait);
    scene._MenuRoot = addCanvas("MenuCanvas", canvas_order::Menu);
    scene._Manual = ManualTemplate(root);
    scene._PauseMenuLook = MakePauseMenuLook();
    scene._DialogParent = addCanvas("PlayDialogCanvas", canvas_order::Dialog);
    scene._GuiWaitingFrameItemTemplate = {engine::LoadSprite("play/wallpaper_3"),
                                          engine::LoadSprite("play/wallpaper_3")};
    scene._NetworkPlayerInfomationTemplate = OnlinePlayerCards;
}

}  // namespace QX_Application::scenes

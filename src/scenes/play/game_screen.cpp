/*
 * Builds the node tree that shows the running game. A wallpaper comes first, then a centred root
 * with border and picture, then a debug label inset over the same screen node. The GameScreen
 * component goes on that node and receives the parts, with the wallpaper and the border still
 * switched off.
 */
#include "scenes/play/game_screen.h"

#include "scenes/pieces/labels.h"
#include "scenes/play/filter_material.h"

namespace QX_Application::scenes {

using namespace engine;

GameScreen& GameScreenTemplate(Node& parent) {
    Node& screen = parent.AddChild("GameScreen");
    Image& wallPaper = screen.AddChild("WallPaper").Add<Image>().Cover();
    wallPaper.SetEnabled(false);

    // The border is added before the picture, which makes the picture the later sibling under this
    // shared node.
    Node& root = screen.AddChild("Root").Place(anchor::Center, {}, {});
    auto& border = root.AddChild("Border").Place(anchor::Center, {}, {}).SetActive(false).Add<RawImage>();
    border.SetTexture(LoadSprite("play/border"));
    auto& picture = root.AddChild("Picture").Place(anchor::Center, {}, {}).Add<RawImage>();
    picture.SetMaterial(MakeFilterMaterial());

    Node& debugLog = screen.AddChild("DebugLog").Stretch(Edges::All(theme::Gap));
    return screen.Add<GameScreen>(GameScreen::Parts{
        .root = root,
        .image = picture,
        .outFrame = border,
        .wallPapersImage = wallPaper,
        .wallPapers = {LoadSprite("play/wallpaper_1"), LoadSprite("play/wallpaper_2"), LoadSprite("play/wallpaper_3")},
        .audioSource = screen.Add<AudioPlayer>(),
        .debugLog = AddLabel(debugLog, label::Note.AtTop()),
    });
}

}  // namespace QX_Application::scenes

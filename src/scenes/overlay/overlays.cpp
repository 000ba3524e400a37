/*
 * Builds three covers for the screen: a black fade, the letterbox bars and the waiting sign. Each
 * template makes its nodes and images first, then adds the component that works with them and
 * passes it those parts.
 */
#include "scenes/overlay/overlays.h"

#include "scenes/canvas_order.h"
#include "scenes/theme.h"

namespace QX_Application::scenes {

using namespace engine;

Fade& FadeTemplate(Node& parent) {
    Node& canvas = parent.AddChild("FadeCanvas").Add<Canvas>(canvas_order::Fade).GetNode();
    Image& image = canvas.AddChild("Fade").Add<Image>(Color::Black());
    // Takes pointer hits, so that controls beneath the fade do not get them.
    image.SetRaycastTarget(true);
    return canvas.Add<Fade>(image);
}

Letterbox& LetterboxTemplate(Node& parent) {
    Node& canvas = parent.AddChild("Letterbox").Add<Canvas>(canvas_order::Letterbox).GetNode();
    const auto bar = [&](const char* name, Vec2 side) -> Node& {
        return canvas.AddChild(name).Place(side, {}, {}).Add<Image>(Color::Black()).GetNode();
    };
    // The bars start without size at their edges. Bars is filled by position, so top, bottom, left
    // and right must keep this order.
    return canvas.Add<Letterbox>(Letterbox::Bars{bar("Top", anchor::Top), bar("Bottom", anchor::Bottom),
                                                 bar("Left", anchor::Left), bar("Right", anchor::Right)});
}

GuiWaitingItem& WaitingIconTemplate(Node& parent) {
    constexpr float iconSize = 128;
    Node& overlay = parent.AddChild("Waiting");
    // The item sits on the outer node and gets this one as a part, so hiding the root leaves the
    // item's own node active.
    Node& root = overlay.AddChild("Root");

    Image& background = root.AddChild("Background").Add<Image>(theme::Scrim);
    background.SetRaycastTarget(true);

    // The dark disc keeps the spinner legible over any picture.
    Image& icon = root.AddChild("WaitingIcon")
                      .Place(anchor::Center, {}, Vec2(iconSize + theme::Gap * 2))
                      .Add<Image>(LoadSprite("ui/disc"), theme::Veil);
    icon.GetNode()
        .AddChild("Spinner")
        .Stretch(Edges::All(theme::Gap))
        .Add<Image>(LoadSprite("ui/spinner"), theme::Selection);

    const TextStyle style{.font = {.size = theme::RowSize},
                          .color = theme::Text,
                          .align = Align::Center,
                          .verticalAlign = VerticalAlign::Top,
                          .fit = Fit::Wrap};
    // The box's top edge is at -124 + 60 = -64, the lower edge of the 128 wide spinner, and the
    // text runs down from there.
    Text& text = root.AddChild("Text").Place(anchor::Center, {0, -124}, {960, 120}).Add<Text>(style);
    return overlay.Add<GuiWaitingItem>(root, background, icon, text);
}

}  // namespace QX_Application::scenes

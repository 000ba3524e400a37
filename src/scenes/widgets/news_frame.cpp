/*
 * Builds the news window: a blocking backdrop, a window with a title bar and close button, and a
 * page area below the bar. The frame component receives the opening animator, the page node and
 * the close button. A spinner turns in the page area under an animator of its own, independent of
 * the opening.
 */
#include "scenes/widgets/news_frame.h"

#include "localisation/scene_texts.h"
#include "scenes/pieces/buttons.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {

WebViewFrame& NewsFrame(engine::Node& parent) {
    using engine::Node;
    using engine::Vec2;
    constexpr float inset = theme::Gap;
    constexpr float head = theme::TouchTarget + 2 * inset;

    Node& frame = parent.AddChild("NewsFrame");
    AddBlocker(frame, theme::Backdrop);
    Node& window = frame.AddChild("News").Stretch(engine::Edges::All(2 * theme::Gap));
    AddWindow(window);
    Node& bar = window.AddChild("Bar").StretchAcross(1, 0, head, 2 * inset, inset);
    AddIcon(bar.AddChild("Icon").Place(engine::anchor::Left, {0, 0}, Vec2(theme::CaptionSize)), "news",
            theme::Selection);
    AddLabel(bar.AddChild("Caption").Stretch({.left = theme::CaptionSize + inset, .right = theme::TouchTarget}),
             label::Caption, GetSceneText(SceneText::News));
    Node& close = bar.AddChild("ButtonClose").Place(engine::anchor::Right, {0, 0}, Vec2(theme::TouchTarget));
    // The top margin equals the bar's height, 80 + 2 * 24 = 128, so the page starts where the bar
    // ends.
    Node& page = window.AddChild("PageArea").Stretch({inset, inset, inset, head});
    AddFill(page, theme::Backdrop);
    // The page covers this as soon as it has a picture.
    Node& spinner = page.AddChild("Spinner").Place(engine::anchor::Center, {0, 0}, Vec2(head));
    AddIcon(spinner, "spinner", theme::Selection);
    auto& turn = spinner.Add<engine::Animator>().AddState("Turn", 2 * theme::PulseTime);
    // A full turn at constant speed ends at the angle it began with, so the loop shows no jump.
    turn.Loop().With(engine::Ease::Linear).Rotate(spinner, -360, 0);

    auto& animator = frame.Add<engine::Animator>();
    // The backdrop fades but is not scaled, so it keeps its full extent while the window grows.
    animator.AddState("Open", theme::TransitionTime).Opacity(frame, 1, 0).Scale(window, 1, 0.94F);
    return frame.Add<WebViewFrame>(WebViewFrame::Parts{animator, page, DiscButton(close, "close").Make()});
}

}  // namespace QX_Application::scenes

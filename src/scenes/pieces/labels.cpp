/*
 * Puts text on nodes, either as a plain label or as a marquee, for which a clipped background and
 * two alike labels are handed to `ScrollText`.
 */
#include "scenes/pieces/labels.h"

#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {

engine::Text& AddLabel(engine::Node& node, const engine::TextStyle& style, std::string_view text) {
    return node.Add<engine::Text>(style, text);
}

ScrollText& AddScrollText(engine::Node& node, const LabelStyle& style, float inset, engine::Color back) {
    engine::Image& backImage = AddTintedFill(node.SetClips(true), back);
    // Overflow replaces the style's own fit, since a text shrunk or shortened to the node's width
    // would leave nothing to scroll.
    const auto copy = [&](const char* name) -> auto& {
        return AddLabel(node.AddChild(name).Stretch({.left = inset, .right = inset}),
                        style.Fitted(engine::Fit::Overflow));
    };
    return node.Add<ScrollText>(ScrollText::Parts{
        .textMesh1 = copy("Text"),
        .textMesh2 = copy("Follower"),
        .backImage = backImage,
        .enableAlignmentChange = style.align == engine::Align::Center,
        .addMargin = 2 * style.font.size,
    });
}

}  // namespace QX_Application::scenes

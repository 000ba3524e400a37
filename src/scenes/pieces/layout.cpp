/*
 * Places menu content for the two screen shapes and ties scroll bars to their lists.
 * `PlaceInColumn` decides the width of the rows; `AddScrollList` uses it for the content and sets
 * the track beside it. `AddScrollBar` then connects track, thumb and view, with a layout rule that
 * hides the track when it is not needed.
 */
#include "scenes/pieces/layout.h"

#include "engine/ui/vertical_layout.h"
#include "framework/screen_wrapper.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

constexpr float LandscapeColumnWidth = 1440;
constexpr float PortraitColumnMargin = 40;
constexpr float ScrollBarWidth = 8;

class LayoutRule : public engine::Component {
public:
    explicit LayoutRule(std::function<void()> rule) : _Rule(std::move(rule)) {}

protected:
    void LayOut() override { _Rule(); }

private:
    std::function<void()> _Rule;
};

}  // namespace

Shape CurrentShape() {
    return IsLandscape(QX_Framework::CurrentDirection()) ? Shape::Landscape : Shape::Portrait;
}

engine::Node& AddBody(engine::Node& parent) {
    return parent.AddChild("Body").Stretch({.bottom = theme::FooterHeight, .top = theme::HeaderHeight});
}

engine::Node& PlaceInColumn(engine::Node& node, Shape shape, float top, float height) {
    // Offsets grow upwards, hence the sign: a `top` of 24 becomes -24, which lies below the
    // parent's edge.
    if (shape == Shape::Landscape) return node.Place(engine::anchor::Top, {0, -top}, {LandscapeColumnWidth, height});
    return node.StretchAcross(1, -top, height, PortraitColumnMargin, PortraitColumnMargin);
}

engine::ScrollView& AddScrollList(engine::Node& node, Shape shape, float spacing) {
    auto& view = node.Add<engine::ScrollView>();
    PlaceInColumn(view.GetContent(), shape, 0, 0).Add<engine::VerticalLayout>(spacing);

    engine::Node& track = node.AddChild("ScrollBar");
    if (shape == Shape::Landscape) {
        track.StretchDown(0.5F, LandscapeColumnWidth / 2 + theme::Gap, ScrollBarWidth);
    } else {
        // The margin of 40 less the bar's 8 leaves 32, so an offset of -16 centres the bar in the
        // margin.
        track.StretchDown(1, (ScrollBarWidth - PortraitColumnMargin) / 2, ScrollBarWidth);
    }
    AddScrollBar(track, view);
    return view;
}

void AddScrollBar(engine::Node& node, engine::ScrollView& view) {
    engine::Image& track = AddFill(node, theme::Row);
    view.SetThumb(AddFill(node.AddChild("Thumb"), theme::SecondaryText).GetNode());
    // Only the image is disabled. The node has to stay active, or the rule would stop running and
    // could not show the track again.
    AddLayoutRule(node, [&] { track.SetEnabled(view.GetMaxOffset() > 0); });
}

void AddLayoutRule(engine::Node& node, std::function<void()> rule) {
    node.Add<LayoutRule>(std::move(rule));
}

}  // namespace QX_Application::scenes

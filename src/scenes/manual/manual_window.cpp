/*
 * Builds the window that shows the manual's pages, with its arrows, page counter and start hint.
 * The same code serves both orientations: landscape puts the arrows beside the page and the
 * counter in the footing, while portrait gathers them in a bar below. The finished nodes go to
 * ManualFrame as named parts. ManualTemplate wraps this in a canvas and hands Manual one builder
 * for each orientation.
 */
#include "scenes/manual/manual_window.h"

#include "engine/ui/canvas.h"
#include "localisation/manual_texts.h"
#include "scenes/canvas_order.h"
#include "scenes/frame/menu_frame.h"
#include "scenes/pieces/buttons.h"
#include "scenes/pieces/layout.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

constexpr float ArrowSize = 104;
constexpr Vec2 CounterSize{200, 60};
constexpr float NumberWidth = 64;
/// In portrait the arrows and the counter have a bar under the page.
constexpr float BarHeight = ArrowSize + theme::Gap;

// The offset x is measured from the given side, so the right arrow needs a negative one to move
// inwards.
AnimationButton& AddArrow(Node& parent, const char* name, const char* icon, Vec2 side, float x) {
    Node& node = parent.AddChild(name).Place(side, {x, 0}, Vec2(ArrowSize));
    AnimationButton& arrow = DiscButton(node, icon).Make();
    // A disabled button hides only its disc.
    AddLayoutRule(node, [&] { node.SetOpacity(arrow.GetImage()->IsEnabled() ? 1 : 0); });
    return arrow;
}

ManualFrame& AddManualWindow(Node& parent, Shape shape) {
    const bool landscape = shape == Shape::Landscape;
    Node& window = parent.AddChild("ManualWindow");
    // The frame's own veil would let the menu underneath show through.
    AddPageGround(window);
    GUIMenuFrameItem& frame = MenuFrameTemplateFor(shape)(window);
    frame.SetAlfaBackImage(0);

    Node& body = AddBody(frame.GetParts().anchors.items);
    // In portrait the page ends above the bar, so its content does not run under the arrows.
    Node& pageRoot = body.AddChild("PageRoot").Stretch({.bottom = landscape ? 0 : BarHeight});
    Node& controls = body.AddChild("Controls");
    // Only portrait narrows the controls to the bar. In landscape they keep the body's area, so
    // the arrows are placed at its left and right sides.
    if (!landscape) controls.StretchAcross(0, 0, BarHeight);

    // In landscape the counter belongs to the window and not to the body, which puts it in the
    // footing; in portrait it shares the bar with the arrows.
    Node& counter = landscape ? window.AddChild("Footing").StretchAcross(0, 0, theme::FooterHeight) : controls;
    Node& plate =
        counter.AddChild("PageFrame")
            .Place(landscape ? anchor::Left : anchor::Center, {landscape ? theme::Margin : 0, 0}, CounterSize);
    AddPlate(plate);
    // Adds one centred piece of the counter. An x of 0 means the slash, which gets a narrow box;
    // the page numbers get a wide one.
    const auto number = [&](const char* name, float x, const LabelStyle& style, const char* text = "") -> auto& {
        return AddLabel(plate.AddChild(name).StretchDown(0.5F, x, x == 0 ? theme::Gap : NumberWidth), style, text);
    };
    // Half the slash's box plus half a number's box, so the three boxes touch without overlapping.
    // The current page goes to the left at -numberX and the total to the right.
    constexpr float numberX = (NumberWidth + theme::Gap) / 2;
    number("Slash", 0, label::Note.Centered(), "/");

    // A lone page has no counter: it is the guide before a game.
    Node& hint = counter.AddChild("Hint").Stretch({.left = theme::Margin, .right = theme::Margin});
    const LabelStyle hintStyle = label::Row.Bold().Colored(theme::Selection);
    engine::Text& hintText =
        AddLabel(hint, landscape ? hintStyle : hintStyle.Centered(), GetManualText(ManualText::TapToStart));
    // The rule reads the plate's state on each layout, so hiding the plate is enough to bring up
    // the hint, and the two are not shown together.
    AddLayoutRule(hint, [&] { hintText.SetEnabled(!plate.IsActive()); });

    const float arrowX = landscape ? theme::Margin : 2 * theme::Gap;
    // The braces are evaluated in the order written, so the arrows and numbers become children in
    // that order.
    return window.Add<ManualFrame>(ManualFrame::Parts{
        .menuFrameItem = frame,
        .arrowLeft = AddArrow(controls, "ArrowLeft", "chevron_left", anchor::Left, arrowX),
        .arrowRight = AddArrow(controls, "ArrowRight", "chevron_right", anchor::Right, -arrowX),
        .pageRoot = pageRoot,
        .pageNoText = number("PageNo", -numberX, label::Row.Racing().Centered().Colored(theme::Selection)),
        .pageNumText = number("PageNum", numberX, label::Note.Centered()),
        .pageFrame = plate,
    });
}

}  // namespace

Manual& ManualTemplate(Node& parent) {
    Node& node = parent.AddChild("Manual");
    // The canvas goes on the node before Manual, so what Manual builds beneath it is drawn in the
    // manual's layer.
    node.Add<engine::Canvas>(canvas_order::Manual);
    // Manual receives functions and not finished windows. Each builds a complete window under the
    // node it is given, so the two orientations share no nodes.
    return node.Add<Manual>(
        [](Node & root) -> auto& { return AddManualWindow(root, Shape::Landscape); },
        [](Node & root) -> auto& { return AddManualWindow(root, Shape::Portrait); }, node.Add<ManualResourceManager>());
}

}  // namespace QX_Application::scenes

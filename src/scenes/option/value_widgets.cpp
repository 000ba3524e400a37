/*
 * Builds what a value in an option row can be shown with: a dark highlight, a text between two
 * arrows, a slider with its number, and a switch with its text. AddValueWidgets builds them all
 * for a column and returns them as parts, without choosing among them. The slider and the switch
 * remember their column; on a change they look up the row above them and report that column to it.
 */
#include "scenes/option/value_widgets.h"

#include <cmath>
#include <numbers>

#include "scenes/pieces/buttons.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Animator;
using engine::Image;
using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

constexpr float HighlightHeight = 64;
constexpr float HighlightOpacity = 0.45F;
/// Keeps a widget clear of the highlight's slopes.
constexpr float Inset = 32;
constexpr float ArrowWidth = 88;
constexpr float ArrowNudge = 6;
constexpr float NumberWidth = 100;
constexpr float TrackHeight = 10;
constexpr float HandleSize = 36;
constexpr float MeterTop = 16;
constexpr float MeterHeight = 8;
constexpr Vec2 SwitchSize{96, 48};
constexpr float ToggleWidth = 320;

constexpr LabelStyle ValueStyle = label::Row.Bold();

// Works once the row's menu item exists. That component is added after the widgets, so call this
// from a callback, not while building.
GUIMenuItemBase& RowOf(const Node& node) {
    return *engine::Handle(node.GetInParents<GUIMenuItemBase>());
}

/// While its row is selected, an arrow keeps nudging the way it points.
MenuItemLabel::Arrow AddArrow(Node& label, bool right) {
    Node& node = label.AddChild(right ? "ArrowRight" : "ArrowLeft");
    node.Place(right ? anchor::Right : anchor::Left, {0, 0}, Vec2(ArrowWidth));
    AnimationButton& button = IconButton(node, right ? "chevron_right" : "chevron_left").Make();
    Node& icon = button.GetImage()->GetNode();

    const std::string parameter(MenuItemLabel::SelectParameter);
    auto& loop = icon.Add<Animator>();
    loop.AddParameter(parameter, Animator::Type::Bool);
    // Brings the icon back to its place when the selection ends in the middle of a nudge.
    loop.AddState("Rest", theme::StateTime).When(parameter, false).Move(icon, {0, 0});
    loop.AddState("Nudge", theme::PulseTime)
        .When(parameter)
        .Loop()
        .With(engine::Ease::Linear)
        .Each([&icon, right](float t) {
            // Half a sine wave: 0 at t = 0, 6 units out at t = 0.5 and 0 again at t = 1, so the
            // loop restarts without a jump. The left arrow has the sign reversed.
            icon.SetPosition({std::sin(t * std::numbers::pi_v<float>) * (right ? ArrowNudge : -ArrowNudge), 0});
        });
    return {.button = button, .image = button.GetImage(), .loopAnimator = loop};
}

MenuItemLabel& AddLabelWidget(Node& node) {
    Node& text = node.AddChild("Text");
    const auto arrange = [&text](bool hasArrows) {
        // With arrows, the text gives up a button's 88 units at both ends, less half a gap;
        // without them it keeps just half a gap free.
        const float margin = hasArrows ? ArrowWidth - theme::Gap / 2 : theme::Gap / 2;
        text.Stretch({.left = margin, .right = margin});
    };
    return node.Add<MenuItemLabel>(MenuItemLabel::Parts{.text = AddLabel(text, ValueStyle.Centered()),
                                                        .left = AddArrow(node, false),
                                                        .right = AddArrow(node, true),
                                                        .colorNormal = theme::Text,
                                                        .colorSelect = theme::Selection,
                                                        .arrange = arrange});
}

MenuItemSlider& AddSliderWidget(Node& node, ValueColumn column) {
    // Leaves 32 + 100 = 132 on the right, where the number stands. The hit area covers this whole
    // control, so a pointer need not meet the thin track.
    Node& control = node.AddChild("Slider").Stretch({.right = Inset + NumberWidth});
    engine::AddHitArea(control);
    // The handle reaches 18 past its centre, so a margin of 32 + 18 = 50 keeps it clear of the
    // highlight's slope even at the end of the track.
    Node& track = control.AddChild("Track").StretchAcross(0.5F, 0, TrackHeight, Inset + HandleSize / 2, theme::Gap);
    AddPill(track, theme::Backdrop);
    const engine::Sprite marks = engine::LoadSprite("ui/meter");
    Image& meter = track.AddChild("Meter").StretchAcross(1, -MeterTop, MeterHeight).Add<Image>(marks);
    Image& fill = AddPill(track.AddChild("Fill"), theme::SecondaryText);
    Image& handle = AddIcon(track.AddChild("Handle").Place(anchor::Center, {0, 0}, Vec2(HandleSize)), "dot");
    AddIcon(handle.GetNode().AddChild("Cap").Stretch(engine::Edges::All(theme::LineWidth)), "dot");

    auto& slider = control.Add<engine::Slider>(engine::Slider::Parts{track, fill.GetNode(), handle.GetNode()});
    // The new value is not passed on; the row is told just which column changed.
    slider.SetOnValueChanged([&node, column](int /*value*/) { RowOf(node).OnValueChanged(column); });
    Node& number = node.AddChild("Number").StretchDown(1, -Inset, NumberWidth);
    return node.Add<MenuItemSlider>(MenuItemSlider::Parts{.slider = slider,
                                                          .eventTrigger = control.Add<GUIEventTrigger>(),
                                                          .textValue = AddLabel(number, ValueStyle.FlushRight()),
                                                          .imageFill = fill,
                                                          .imageHandle = handle,
                                                          .imageMeter = meter,
                                                          .meterNormal = {marks, theme::Line},
                                                          .meterSelect = {marks, theme::DisabledText},
                                                          .colorNormal = theme::Silver,
                                                          .colorSelect = theme::Selection});
}

MenuItemToggle& AddToggleWidget(Node& node, ValueColumn column) {
    // Narrows the toggle's own node to 320 at the right end of the column before it becomes the
    // hit area, so a click further left does not flip the switch.
    engine::AddHitArea(node.StretchDown(1, 0, ToggleWidth));
    auto& control = node.Add<GUIEventTrigger>();
    control.CallOnClick([&node, column] {
        auto& value = *RowOf(node).GetItemInfo(column);
        // Swaps 0 and 1, so the value must be one of these; 2 would become -1. It is set before
        // the row is told, so that the row finds the new value.
        value.SetValue(1 - value.GetValue());
        RowOf(node).OnValueChanged(column);
    });

    const engine::Sprite on = engine::LoadSprite("ui/toggle_on");
    const engine::Sprite off = engine::LoadSprite("ui/toggle_off");
    Node& text = node.AddChild("Text").Stretch({.right = Inset + SwitchSize.x + theme::Gap});
    return node.Add<MenuItemToggle>(MenuItemToggle::Parts{
        .control = control,
        .text = AddLabel(text, ValueStyle.FlushRight()),
        .image = node.AddChild("Switch").Place(anchor::Right, {-Inset, 0}, SwitchSize).Add<Image>(),
        .onNormal = {on, theme::Silver},
        .onSelect = {on, theme::Selection},
        .offNormal = {off, theme::DisabledText},
        .offSelect = {off, theme::SecondaryText},
        .colorOn = theme::Text,
        .colorOff = theme::SecondaryText});
}

}  // namespace

Image& AddValueHighlight(Node& node, float beyond) {
    Node& plate = node.AddChild("Highlight").StretchAcross(0.5F, 0, HighlightHeight, -beyond, -beyond);
    return AddPlate(plate, theme::Backdrop.WithAlpha(HighlightOpacity));
}

GUIMenuItemBase::ItemInfo::Parts AddValueWidgets(Node& node, ValueColumn column) {
    // Braced members are initialised in order, so the highlight becomes the first child and the
    // widgets follow it.
    return {.backImage = AddValueHighlight(node),
            .itemLabel = AddLabelWidget(node.AddChild("LabelValue")),
            .itemSlider = AddSliderWidget(node.AddChild("SliderValue"), column),
            .itemToggle = AddToggleWidget(node.AddChild("Toggle"), column)};
}

}  // namespace QX_Application::scenes

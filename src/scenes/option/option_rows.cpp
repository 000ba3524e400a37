#include "scenes/option/option_rows.h"

#include "scenes/option/value_widgets.h"
#include "scenes/pieces/buttons.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;

/// The values stand at the right end of a row, and the caption has the rest.
struct RowLayout {
    float height;
    float captionInset;
    LabelStyle caption;
    float mainWidth;
    float subWidth = 0;
};

constexpr float PortraitRowHeight = 112;
constexpr float ValueInset = 28;
constexpr float LongHighlightBeyond = 8;

constexpr RowLayout Option{theme::RowHeight, 72, label::Row, 600};
constexpr RowLayout OptionPortrait{PortraitRowHeight, 60, label::Paragraph, 440};
/// Its values fit a list that stands between the controls of the on-screen pad.
constexpr RowLayout TwoValue{theme::RowHeight, 60, label::Row, 440, 384};
constexpr RowLayout TwoValuePortrait{PortraitRowHeight, 60, label::Paragraph, 440, 384};
constexpr RowLayout Controller{theme::RowHeight, 72, label::Row.ForName(), 320, 340};
constexpr RowLayout ControllerPortrait{PortraitRowHeight, 60, label::Row.ForName(), 230, 270};

/// The row's plate is its button, so a pointer anywhere on the row selects it.
GUIMenuItemBase::Caption AddRow(Node& parent, const RowLayout& layout) {
    Node& row = parent.AddChild("OptionRow").StretchAcross(1, 0, layout.height);
    ButtonLook look = RowButton(row);
    Node& caption = row.AddChild("Caption");
    look.Label(AddLabel(caption, layout.caption), {theme::Text, theme::Text, theme::Text});

    const float left = layout.captionInset;
    const float values = ValueInset + layout.mainWidth + layout.subWidth;
    return {.buttonLabel = look.Make(), .arrange = [&caption, left, values](bool hasValue) {
                caption.Stretch({.left = left, .right = hasValue ? values : left});
            }};
}

Node& AddColumn(Node& row, const RowLayout& layout, ValueColumn column) {
    if (column == ValueColumn::Sub) return row.AddChild("SubValue").StretchDown(1, -ValueInset, layout.subWidth);
    return row.AddChild("MainValue").StretchDown(1, -ValueInset - layout.subWidth, layout.mainWidth);
}

GUIEventTrigger& AddPointerArea(Node& column) {
    engine::AddHitArea(column);
    return column.Add<GUIEventTrigger>();
}

GUISingleMenuItem& AddSingleRow(Node& parent, const RowLayout& layout) {
    const auto caption = AddRow(parent, layout);
    Node& row = caption.buttonLabel->GetNode();
    return row.Add<GUISingleMenuItem>(caption,
                                      AddValueWidgets(AddColumn(row, layout, ValueColumn::Main), ValueColumn::Main));
}

GUIMultiMenuItem& AddMultiRow(Node& parent, const RowLayout& layout) {
    const auto caption = AddRow(parent, layout);
    Node& row = caption.buttonLabel->GetNode();
    Node& main = AddColumn(row, layout, ValueColumn::Main);
    Node& sub = AddColumn(row, layout, ValueColumn::Sub);
    engine::Image& longHighlight = AddValueHighlight(main, LongHighlightBeyond);
    return row.Add<GUIMultiMenuItem>(GUIMultiMenuItem::Parts{.caption = caption,
                                                             .value1 = AddValueWidgets(main, ValueColumn::Main),
                                                             .backImageLong = longHighlight,
                                                             .value2 = AddValueWidgets(sub, ValueColumn::Sub),
                                                             .item1EventTrigger = AddPointerArea(main),
                                                             .item2EventTrigger = AddPointerArea(sub)});
}

}  // namespace

GUISingleMenuItem& OptionRow(Node& parent) {
    return AddSingleRow(parent, Option);
}

GUISingleMenuItem& OptionRowPortrait(Node& parent) {
    return AddSingleRow(parent, OptionPortrait);
}

GUIMultiMenuItem& TwoValueRow(Node& parent) {
    return AddMultiRow(parent, TwoValue);
}

GUIMultiMenuItem& TwoValueRowPortrait(Node& parent) {
    return AddMultiRow(parent, TwoValuePortrait);
}

GUIMultiMenuItem& ControllerRow(Node& parent) {
    return AddMultiRow(parent, Controller);
}

GUIMultiMenuItem& ControllerRowPortrait(Node& parent) {
    return AddMultiRow(parent, ControllerPortrait);
}

}  // namespace QX_Application::scenes

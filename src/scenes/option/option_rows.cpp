/*
 * Builds option rows from a fixed layout per kind of row and orientation; the public functions
 * differ in the layout they pass on. A row starts with its button, plate and caption. Value
 * columns are then added to the plate from its right end, filled with widgets, and handed with the
 * caption to a menu item component on the row's node. That component comes last, so the widgets
 * are built before their row has it.
 */
#include "scenes/option/option_rows.h"

#include "scenes/option/row_icons.h"
#include "scenes/option/value_widgets.h"
#include "scenes/pieces/buttons.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;

/// The values stand at the right end of a row, and the caption has the rest.
struct RowLayout {
    float height;
    float captionInset;
    LabelStyle caption;
    float mainWidth;
    // Zero for a row with one value, which puts the main column at the right end.
    float subWidth = 0;
};

constexpr float LandscapeRowHeight = 84;
constexpr float PortraitRowHeight = 112;
constexpr float ValueInset = 28;
constexpr float LongHighlightBeyond = 8;
constexpr auto PlateName = "Plate";

constexpr RowLayout Option{LandscapeRowHeight, 72, label::Row, 600};
constexpr RowLayout OptionPortrait{PortraitRowHeight, 60, label::Paragraph, 440};
/// Its values fit a list that stands between the controls of the on-screen pad.
constexpr RowLayout TwoValue{LandscapeRowHeight, 60, label::Row, 440, 384};
constexpr RowLayout TwoValuePortrait{PortraitRowHeight, 60, label::Paragraph, 440, 384};
constexpr RowLayout Controller{LandscapeRowHeight, 72, label::Row.ForName(), 320, 340};
constexpr RowLayout ControllerPortrait{PortraitRowHeight, 60, label::Row.ForName(), 230, 270};

/// The row's plate is its button, so a pointer anywhere on the row selects it.
GUIMenuItemBase::Caption AddRow(Node& parent, const RowLayout& layout) {
    // The plate reaches RowOverhang past the row at top and bottom, so the row is made shorter by
    // both, and the plate comes out at the full layout.height, 84 in landscape.
    Node& row = parent.AddChild("OptionRow").StretchAcross(1, 0, layout.height - 2 * theme::RowOverhang);
    Node& plate = row.AddChild(PlateName).Stretch({.bottom = -theme::RowOverhang, .top = -theme::RowOverhang});
    ButtonLook look = RowButton(row, plate);
    Node& caption = plate.AddChild("Caption");
    look.Label(AddLabel(caption, layout.caption), {theme::Text, theme::Text, theme::Text});

    // The returned caption keeps this closure, which holds layout by reference. So layout must
    // outlive the row, as the constants above do; a temporary would not.
    const auto arrange = [&caption, &layout](const std::string& label, bool hasValue) {
        const float inset = layout.captionInset;
        // With a value, the caption ends where the values begin: for TwoValue 28 + 440 + 384 = 852
        // from the right edge.
        const float values = ValueInset + layout.mainWidth + layout.subWidth;
        // A row that shows a value gets no icon, even if its caption is in the icon table.
        const std::string_view icon = hasValue ? "" : FindRowIcon(label);
        const float iconRoom = icon.empty() ? 0 : theme::IconSize + theme::Gap;
        caption.Stretch({.left = inset + iconRoom, .right = hasValue ? values : inset});
        if (icon.empty()) return;
        AddIcon(caption.AddChild("Icon").Place(engine::anchor::Left, {-iconRoom, 0}, engine::Vec2(theme::IconSize)),
                icon, theme::Selection);
    };
    return {.buttonLabel = look.Make(), .arrange = arrange};
}

// Needs a row made by AddRow, because it finds the plate by name. For TwoValue the sub column
// starts 28 from the right edge, and the main column 28 + 384 = 412 from it.
Node& AddColumn(Node& row, const RowLayout& layout, ValueColumn column) {
    Node& plate = *row.Find(PlateName);
    if (column == ValueColumn::Sub) return plate.AddChild("SubValue").StretchDown(1, -ValueInset, layout.subWidth);
    return plate.AddChild("MainValue").StretchDown(1, -ValueInset - layout.subWidth, layout.mainWidth);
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
    // Built before the main column's widgets, so it precedes them among the children. In a
    // TwoValue row it is 440 + 2 * 8 = 456 wide.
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

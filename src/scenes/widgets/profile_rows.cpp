/*
 * Builds the name and country rows of a profile menu from engine nodes and attaches to each the
 * item component that receives its parts. Both start from the same `Row`, whose control node
 * becomes a text field in one case and a dropdown in the other. The dropdown is handed the
 * functions that build its list window and list rows, and the same pair of flag and code fills its
 * box and each list row.
 */
#include "scenes/widgets/profile_rows.h"

#include "engine/ui/vertical_layout.h"
#include "scenes/pieces/buttons.h"
#include "scenes/pieces/layout.h"
#include "scenes/pieces/shapes.h"
#include "scenes/widgets/country_flags.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

constexpr Vec2 BoxSize{660, 68};
// The list window, its rows and `ScrollDropdown` all take their row height from here, so they stay
// in step when it changes.
constexpr float ListRowHeight = theme::TouchTarget;
constexpr std::size_t NameLength = 16;

/// What the two rows have in common: a caption, and a box with an icon for the value.
struct Row {
    Row(Node& parent, const char* name, const char* icon)
        : node(parent.AddChild(name)),
          button(RowButton(node).Make()),
          caption(
              AddLabel(node.AddChild("Caption").Stretch({.left = theme::Margin, .right = BoxSize.x + theme::Margin}),
                       label::Row)),
          control(node.AddChild("Control")),
          box(control.AddChild("Box").Place(anchor::Right, {-theme::Margin, 0}, BoxSize)) {
        // The control, which lies over the row, takes the presses; the row only follows the pointer.
        button.GetImage()->SetRaycastTarget(false);
        engine::AddHitArea(control);
        AddPanel(box, theme::Backdrop);
        AddIcon(box.AddChild("Icon").Place(anchor::Right, {-theme::Gap / 2, 0}, Vec2(theme::IconSize)), icon,
                theme::SecondaryText);
    }

    // Members are initialised in the order of these declarations, whatever the order of the
    // initialiser list. `node` must stay first and `control` before `box`, since the others are
    // built from them.
    Node& node;
    AnimationButton& button;
    engine::Text& caption;
    Node& control;
    Node& box;
};

// `AddFlagAndCode` gives the flag first, while a `Face` takes the code first, hence the swap.
engine::Dropdown::Face AddCountry(Node& parent) {
    const auto [flag, code] = AddFlagAndCode(parent.AddChild("Country").Stretch({.left = theme::Gap}), label::Row);
    return {code, flag};
}

engine::ScrollView& CountryList(Node& parent) {
    constexpr float padding = theme::Gap / 2;
    // Counts whole rows: with the padding added twice to the height, five fit in landscape and ten
    // in any other shape.
    const float rows = CurrentShape() == Shape::Landscape ? 5 : 10;
    // The top right pivot on the bottom right anchor hangs the window below its parent.
    Node& window = parent.AddChild("CountryList")
                       .Place(anchor::BottomRight, {-theme::Margin, 0}, {BoxSize.x, rows * ListRowHeight + 2 * padding})
                       .SetPivot(anchor::TopRight);
    AddWindow(window);
    // A touch on the scroll bar is not one outside the list.
    engine::AddHitArea(window.AddChild("Gutter").StretchDown(1, 0, theme::Gap + padding));

    // The one wider inset keeps the rows clear of the strip that the gutter and the scroll bar
    // take up.
    Node& viewport = window.AddChild("Viewport").Stretch({padding, padding, theme::Gap + padding, padding});
    auto& view = viewport.Add<engine::ScrollView>();
    view.GetContent().Add<engine::VerticalLayout>();
    AddScrollBar(window.AddChild("ScrollBar").StretchDown(1, -padding, padding * 2 / 3, theme::Gap, theme::Gap), view);
    // The pointer is dereferenced at once, so the list has to be built beneath a node that already
    // has its `Dropdown`.
    viewport.Add<ScrollDropdown>(*parent.GetInParents<engine::Dropdown>(), view, ListRowHeight);
    return view;
}

engine::Dropdown::Row CountryListRow(Node& content) {
    Node& row = content.AddChild("CountryListRow").StretchAcross(1, 0, ListRowHeight);
    engine::Image& plate = AddPanel(row, engine::Color::White());
    plate.SetRaycastTarget(true);

    auto& toggle = row.Add<engine::Toggle>();
    // Transparent, but with the hue of the selection plate, so that a blend between the two
    // changes the opacity alone.
    constexpr auto none = theme::SelectionPlate.WithAlpha(0);
    toggle.SetTints(plate, {none, none, theme::PressedPlate, theme::SelectionPlate, none, theme::StateTime});
    toggle.SetMark(AddIcon(row.AddChild("Mark").Place(anchor::Right, {-theme::Gap, 0}, Vec2(theme::IconSize)), "check",
                           theme::Selection));
    row.Add<ProfileSettingCountryDropdownItem>(toggle, row.Add<GUIEventTrigger>());
    return {toggle, AddCountry(row)};
}

}  // namespace

ProfileSettingNameItem& ProfileNameRow(Node& parent) {
    const Row row(parent, "ProfileName", "edit");
    // The icon sits `Gap / 2` from the box's right edge, so this right margin leaves another `Gap
    // / 2` between the icon and the text.
    constexpr engine::Edges margins{.left = theme::Gap, .right = theme::IconSize + theme::Gap};
    engine::Text& guide = AddLabel(row.box.AddChild("Guide").Stretch(margins), label::Note);
    Node& line = row.box.AddChild("Name").Stretch(margins);
    engine::Text& name = AddLabel(line, label::Row.Sized(theme::RowSize - 2).ForName());
    Node& caret = line.AddChild("Caret").Place(anchor::Center, {0, 0}, {theme::LineWidth, theme::HeadingSize});
    AddFill(caret, theme::Selection);

    auto& field = row.control.Add<TextInputFieldCustom>(engine::TextField::Parts{name, caret});
    field.SetCharacterLimit(NameLength);
    return row.node.Add<ProfileSettingNameItem>(
        ProfileSettingNameItem::Parts{row.button, row.caption, name, guide, field});
}

ProfileSettingCountryItem& ProfileCountryRow(Node& parent) {
    const Row row(parent, "ProfileCountry", "chevron_down");
    // The two list functions are passed on without being called; only the box's own flag and code
    // are built here.
    auto& dropdown =
        row.control.Add<TextDropdownCustom>(engine::Dropdown::Parts{AddCountry(row.box), CountryList, CountryListRow});
    return row.node.Add<ProfileSettingCountryItem>(ProfileSettingCountryItem::Parts{row.button, row.caption, dropdown});
}

}  // namespace QX_Application::scenes

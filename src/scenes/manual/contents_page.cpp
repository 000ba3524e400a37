/*
 * Builds the manual's list page as a scroll view whose unscaled layout is narrower than the page
 * and is then magnified to fill it. The page component receives the function that makes one row
 * and the node that holds the rows, so the rows themselves are not made here.
 */
#include "scenes/manual/contents_page.h"

#include "gui/manual/pages/manual_page_index.h"
#include "scenes/pieces/buttons.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

// The list has a fixed pitch, which is too fine for a finger, so it is shown enlarged. These are its own units.
constexpr float LineWidth = 620;
constexpr float TextSize = 26;
constexpr float NumberWidth = 72;
constexpr float Inset = 36;
constexpr float BarWidth = 6;

ManualJumpButton& JumpButton(Node& parent) {
    Node& node = parent.AddChild("JumpButton").Place(anchor::Top, {0, 0}, {LineWidth, ManualPageIndex::ButtonHeight});
    ButtonLook look = RowButton(node.SetPivot(anchor::Center));
    // Half the gap above and half below, so the touch areas of neighbouring rows meet without
    // overlapping.
    constexpr float reach = ManualPageIndex::ButtonSpace / 2;
    look.GetParts().image->SetHitMargins({.bottom = reach, .top = reach});

    const LabelStyle style = label::Row.Sized(TextSize);
    engine::Text& title =
        AddLabel(node.AddChild("Title").Stretch({.left = Inset, .right = Inset + NumberWidth}), style);
    engine::Text& page = AddLabel(node.AddChild("Number").StretchDown(1, -Inset, NumberWidth),
                                  style.Racing().FlushRight().Colored(theme::SecondaryText));
    return look.Make<ManualJumpButton>(title, page);
}

}  // namespace

ManualPageBase& ContentsPage(Node& parent, Shape shape) {
    // In landscape the scale turns one row pitch into exactly one touch target.
    const float zoom = shape == Shape::Landscape ? theme::TouchTarget / ManualJumpButtonList::ButtonOffset : 1.55F;
    Node& page = parent.AddChild("Page");
    // The anchors cut the column to 1/zoom of the page before scaling brings it back to full size:
    // at 1.55 it spans about 0.18 to 0.82, and 0.645 * 1.55 = 1.
    Node& room = page.AddChild("Column").SetAnchors(Vec2(0.5F - 0.5F / zoom), Vec2(0.5F + 0.5F / zoom)).SetScale(zoom);
    auto& view = room.AddChild(ManualPageBase::ScrollViewName).Add<engine::ScrollView>();
    AddScrollBar(room.AddChild("ScrollBar").StretchDown(0.5F, LineWidth / 2 + theme::Gap, BarWidth, Inset, Inset),
                 view);
    Node& list = view.GetContent().AddChild("List").StretchAcross(1, 0, 0);
    return page.Add<ManualPageIndex>(JumpButton, list);
}

}  // namespace QX_Application::scenes

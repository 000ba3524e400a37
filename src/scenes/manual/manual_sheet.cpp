/*
 * Lays out one manual page: an optional fixed figure and a scrolling column that grows as blocks
 * are added. The constructor must settle the figure first, since its size decides the room left
 * for the column and numbered topics may put markers on it. Topics, links and full-height blocks
 * are then appended in call order. Heights that depend on text or on the view are set by layout
 * rules, which hold on to nodes and not to the sheet, so the sheet can be a local variable of the
 * page's builder.
 */
#include "scenes/manual/manual_sheet.h"

#include <algorithm>

#include "engine/ui/vertical_layout.h"
#include "gui/manual/manual_page_base.h"
#include "localisation/localize_manager_base.h"
#include "scenes/pieces/buttons.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

/// In landscape, what the page arrows leave free.
constexpr float LandscapeWidth = 1520;
constexpr float PortraitMargin = 60;
constexpr float PageMargin = 32;
constexpr float BarWidth = 8;
constexpr float LeadSize = 60;
constexpr float MarkerSize = 44;
constexpr float HeadingHeight = 48;
// With the 320 x 224 frame, thumbnails are 240 x 168 in landscape and 360 x 252 in portrait.
constexpr float LandscapeThumbnailScale = 0.75F;
constexpr float PortraitThumbnailScale = 1.125F;

// The border is a filled rectangle that reaches one line width beyond the node. It is added first,
// so the picture covers all but its rim.
void AddFramedPicture(Node& node, std::string_view name) {
    AddFill(node.AddChild("Border").Stretch(engine::Edges::All(-theme::LineWidth)), theme::Line);
    Node& picture = node.AddChild("Picture");
    AddFill(picture, theme::Backdrop);
    picture.Add<engine::Image>(engine::LoadSprite(name)).Contain();
}

void AddNumber(Node& node, int number) {
    AddIcon(node, "disc", theme::Alert);
    AddLabel(node.AddChild("Number"), label::Button.Sized(theme::NoteSize), std::to_string(number));
}

// Without a heading id the text is split at its first line break: "Goal\nReach it" gives "Goal"
// and "Reach it". A text with no break comes back whole as both parts, because npos + 1 wraps to
// 0.
std::pair<std::string, std::string> HeadingAndBody(const Topic& topic) {
    const auto* own = std::get_if<ManualText>(&topic.text);
    const std::string text = own != nullptr ? GetManualText(*own) : GetText(std::get<int>(topic.text));
    if (topic.heading) return {GetText(*topic.heading), text};
    const std::size_t lineEnd = text.find('\n');
    return {text.substr(0, lineEnd), text.substr(lineEnd + 1)};
}

}  // namespace

ManualSheet::ManualSheet(Node& parent, Shape shape, std::string_view figure)
    : _Root(parent.AddChild("Page")), _Shape(shape) {
    const bool landscape = shape == Shape::Landscape;
    if (landscape) {
        _Root.StretchDown(0.5F, 0, LandscapeWidth);
    } else {
        _Root.Stretch({.left = PortraitMargin, .right = PortraitMargin});
    }

    // What the figure takes from the column. In landscape it is 640 x 448 and takes the left side;
    // in portrait it is 960 x 672 and takes the top. Without a figure nothing is taken.
    engine::Edges taken;
    if (!figure.empty()) {
        const Vec2 size = FrameSize * (landscape ? 2.0F : 3.0F);
        _Figure = _Root.AddChild("Figure").Place(landscape ? anchor::Left : anchor::Top,
                                                 {0, landscape ? 0 : -PageMargin}, size);
        AddFramedPicture(*_Figure, figure);
        taken = landscape ? engine::Edges{.left = size.x + 2 * theme::Gap}
                          : engine::Edges{.top = size.y + PageMargin + theme::Gap / 2};
    }

    Node& room = _Root.AddChild("Column").Stretch(taken);
    auto& view = room.AddChild(ManualPageBase::ScrollViewName).Add<engine::ScrollView>();
    _Column = view.GetContent();
    // Blocks in portrait stand 32 apart under a figure and 64 apart without one, where the whole
    // page height is free.
    _Column->Add<engine::VerticalLayout>(landscape ? theme::Gap : (_Figure ? 1 : 2) * PageMargin, PageMargin,
                                         PageMargin);
    AddScrollBar(room.AddChild("ScrollBar").StretchDown(1, 2.5F * BarWidth, BarWidth, PageMargin, PageMargin), view);
    // Under a portrait figure the column starts right below it, so it is not centred.
    if (!landscape && _Figure) return;
    // A short column stands in the middle of the page.
    AddLayoutRule(room, [&room, &view] {
        // With a room of 900 and a content of 500, 400 is spare and the view moves down by 200. A
        // content taller than the room gives 0, so it stays at the top and scrolls.
        const float spare = std::max(room.GetSize().y - view.GetContent().GetSize().y, 0.0F);
        view.GetNode().SetPosition({0, -spare / 2});
    });
}

Node& ManualSheet::AddBlock(std::string name, float height) {
    return _Column->AddChild(std::move(name)).StretchAcross(1, 0, height);
}

Node& ManualSheet::AddFullBlock(std::string name) {
    Node& block = AddBlock(std::move(name), 0);
    // The view's height is not fixed at this point, so the block follows it by a rule. The rule
    // captures the view's node and not this sheet, which may be gone by then.
    AddLayoutRule(block, [&block, &view = *_Column->GetParent()] {
        block.SetHeight(view.GetSize().y - PageMargin - theme::Gap);
    });
    return block;
}

void ManualSheet::AddTopics(std::span<const Topic> topics) {
    for (const Topic& topic : topics) AddTopic(topic);
}

void ManualSheet::AddTopic(const Topic& topic) {
    Node& block = AddBlock("Topic", 0);
    // The lead comes first because its width decides where the heading and the text begin.
    const Vec2 lead = AddLead(block.AddChild("Lead"), topic);
    const float left = lead.x + theme::Gap;
    const auto [heading, body] = HeadingAndBody(topic);
    AddLabel(block.AddChild("Heading").StretchAcross(1, 0, HeadingHeight, left),
             label::Row.Bold().Colored(theme::Selection), heading);
    // Beside a landscape figure the column is narrow, so the text is smaller there.
    const float size = _Shape == Shape::Landscape && _Figure ? theme::NoteSize : theme::RowSize;
    Node& text = block.AddChild("Text").StretchAcross(1, -HeadingHeight, 0, left);
    AddLabel(text, label::Row.Sized(size).AtTop().Fitted(engine::Fit::Grow), body);
    // The text grows with its wrapped lines, and the block takes the taller of lead and text. A
    // 168-high thumbnail beside 70 of text gives max(168, 48 + 70) = 168; a 60-high icon beside
    // 100 of text gives 148.
    AddLayoutRule(block,
                  [&block, &text, lead] { block.SetHeight(std::max(lead.y, HeadingHeight + text.GetSize().y)); });
}

// Draws the topic's lead and returns the space it takes, from which AddTopic derives the text's
// indent and the block's least height.
Vec2 ManualSheet::AddLead(Node& node, const Topic& topic) {
    if (const auto* thumbnail = std::get_if<Topic::Thumbnail>(&topic.lead)) {
        const Vec2 size = FrameSize * (_Shape == Shape::Landscape ? LandscapeThumbnailScale : PortraitThumbnailScale);
        // The shift by one line width keeps the left border, which lies outside the node, within
        // the column.
        node.Place(anchor::TopLeft, {theme::LineWidth, 0}, size);
        AddFramedPicture(node, "manual/" + std::string(thumbnail->name));
        return size + Vec2(theme::Gap / 2, 0);
    }
    node.Place(anchor::TopLeft, {0, 0}, Vec2(LeadSize));
    if (const auto* icon = std::get_if<Topic::Icon>(&topic.lead)) {
        AddIcon(node, "disc", theme::Row);
        AddIcon(node.AddChild("Icon").Stretch(engine::Edges::All(theme::Gap / 2)), icon->name);
    } else if (const auto* button = std::get_if<Topic::Button>(&topic.lead)) {
        node.Add<engine::Image>(LoadButtonIcon(button->number)).Contain();
    } else {
        // Number is the one alternative left, so std::get cannot throw here. A new kind of lead
        // needs its own branch above.
        const auto& [number, spot] = std::get<Topic::Number>(topic.lead);
        AddNumber(node.AddChild("Disc").Place(anchor::Top, {0, 0}, Vec2(HeadingHeight)), number);
        if (spot) {
            // Turns a pixel counted from the top left into shares counted from the bottom left:
            // (102, 11) becomes 102 / 320 = 0.32 and 1 - 11 / 224 = 0.95. A topic with a spot
            // needs a page with a figure, since the marker becomes its child.
            const Vec2 at{spot->x / FrameSize.x, 1 - spot->y / FrameSize.y};
            AddNumber(_Figure->AddChild("Marker").Place(at, {0, 0}, Vec2(MarkerSize)).SetPivot(anchor::Center), number);
        }
    }
    return Vec2(LeadSize);
}

ManualSheet::Link ManualSheet::AddLink(std::string_view text) {
    // Stretched a second time to set the left indent, which lines the link up with the text of
    // topics that have an icon.
    Node& node = AddBlock("Link", theme::TouchTarget).StretchAcross(1, 0, theme::TouchTarget, LeadSize + theme::Gap);
    ButtonLook look = PlateButton(node, text, label::Button.Sized(theme::NoteSize));
    look.MakePlain();
    return {*look.GetParts().label, node.Add<GUIEventTrigger>()};
}

}  // namespace QX_Application::scenes

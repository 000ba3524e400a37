/*
 * Builds the card of one save slot and the title line above the cards, with sizes chosen by the
 * current display shape. A card has a head strip with the slot number and the delete button, the
 * picture below it, and the date in what is left. The finished parts go to the item component on
 * the card's own node.
 */
#include "scenes/widgets/save_slots.h"

#include "scenes/pieces/buttons.h"
#include "scenes/pieces/layout.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

struct Measures {
    Vec2 card;
    float pictureWidth;
    /// Above the screen's centre.
    float titleY;
};

// Read anew at each call, so widgets built after a change of shape get the new sizes, while those
// already built keep theirs.
Measures CurrentMeasures() {
    return CurrentShape() == Shape::Landscape ? Measures{{292, 408}, 268, 272} : Measures{{376, 380}, 280, 668};
}

}  // namespace

GUISaveMenuItem& SaveSlot(Node& parent) {
    constexpr float head = theme::TouchTarget;
    const auto [size, pictureWidth, titleY] = CurrentMeasures();
    // Height follows from the width by the item's aspect ratio. Multiplying by the `float` first
    // keeps the division from being one of integers.
    const Vec2 pictureSize(pictureWidth, pictureWidth * GUISaveMenuItem::Height / GUISaveMenuItem::Width);

    Node& card = parent.AddChild("SaveSlot").Place(anchor::Center, {0, 0}, size);
    ButtonLook look = CardButton(card);
    engine::Text& number =
        AddLabel(card.AddChild("Number").Place(anchor::TopLeft, {theme::Gap, 0}, Vec2(head)), label::Heading.Racing());
    Node& picture = card.AddChild("Picture").Place(anchor::Top, {0, -head}, pictureSize);
    Node& date = card.AddChild("Date").Stretch({.top = head + pictureSize.y});
    Node& remove = card.AddChild("DeleteSlot").Place(anchor::TopRight, {0, 0}, Vec2(head));
    constexpr StateColors dateColors{theme::SecondaryText, theme::Text, theme::Text};
    engine::Text& dateText = AddLabel(date, label::Note.Centered());

    // The card's button is made only now because its tints refer to both labels, which have to
    // exist by then.
    return card.Add<GUISaveMenuItem>(GUISaveMenuItem::Parts{
        .button = look.Tint(number, state_colors::Bare).Tint(dateText, dateColors).Make(),
        .buttonDelete = IconButton(remove, "trash", {theme::SecondaryText, theme::Alert, theme::Pressed}).Make(),
        .textSlot = number,
        .textDate = dateText,
        .image = picture.Add<engine::RawImage>(),
    });
}

GUISaveMenuModeTitle& SaveModeTitle(Node& parent) {
    Node& title = parent.AddChild("SaveModeTitle")
                      .StretchAcross(0.5F, CurrentMeasures().titleY, theme::RowHeight, theme::Margin, theme::Margin);
    return title.Add<GUISaveMenuModeTitle>(AddLabel(title, label::Button.Colored(theme::SecondaryText)));
}

}  // namespace QX_Application::scenes

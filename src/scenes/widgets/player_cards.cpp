/*
 * Builds the cards of two online players and a separate plate with a flag and a user name. Both
 * cards come from AddCard and differ in corner and accent colour. The components receive
 * references to the labels and flag images, which get no text or picture here.
 */
#include "scenes/widgets/player_cards.h"

#include "scenes/pieces/labels.h"
#include "scenes/pieces/layout.h"
#include "scenes/pieces/shapes.h"
#include "scenes/widgets/country_flags.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

constexpr float LineHeight = 42;
constexpr float Inset = theme::Gap / 2;

OnlinePlayerInfoItem& AddCard(Node& parent, const char* name, Vec2 corner, engine::Color accent) {
    // In landscape, the room that the game picture leaves beside it.
    const float width = CurrentShape() == Shape::Landscape ? 212 : 480;
    Node& card = parent.AddChild(name).Place(corner, {0, 0}, {width, 3 * LineHeight + Inset});
    AddPanel(card, theme::Veil);
    AddPanelOutline(card, accent);
    const auto line = [&](const char* lineName, float index) -> auto& {
        // Lines are counted from the top, with half an inset above the first: they start at -6,
        // -48 and -90, and the last ends at -132 in a card 138 high.
        return card.AddChild(lineName).StretchAcross(1, -Inset / 2 - index * LineHeight, LineHeight, Inset, Inset);
    };
    const auto [flag, code] = AddFlagAndCode(line("Country", 0), label::Note);
    return card.Add<OnlinePlayerInfoItem>(OnlinePlayerInfoItem::Parts{
        .textCountry = code,
        .imageCountry = flag,
        .textName = AddLabel(line("Name", 1), label::Note.Colored(theme::Text).ForName()),
        .textScore = AddLabel(line("Score", 2), label::Note.Bold().FlushRight().Colored(theme::Gold)),
    });
}

}  // namespace

OnlinePlayerInfoRoot& OnlinePlayerCards(Node& parent) {
    Node& root = parent.AddChild("OnlinePlayers").Stretch(engine::Edges::All(Inset));
    // Built in a statement of its own because C++ leaves the order of function arguments open;
    // this way the first player's card is the first child.
    OnlinePlayerInfoItem& player1 = AddCard(root, "Player1", anchor::TopLeft, theme::Selection);
    return root.Add<OnlinePlayerInfoRoot>(player1, AddCard(root, "Player2", anchor::TopRight, theme::Alert));
}

UserNameFrame& UserNamePlate(Node& parent) {
    Node& plate = parent.AddChild("UserNamePlate").Place(anchor::Center, {0, 0}, {560, theme::TouchTarget});
    AddPlate(plate);
    Node& content = plate.AddChild("Content").Stretch({.left = theme::PlateCap, .right = theme::PlateCap});
    // The name starts 80 units in, which leaves 24 after the flag's 56. The content node already
    // keeps both clear of the plate's end caps.
    engine::Text& name = AddLabel(content.AddChild("Name").Stretch({.left = theme::TouchTarget}), label::Row.ForName());
    return plate.Add<UserNameFrame>(AddFlag(content), name);
}

}  // namespace QX_Application::scenes

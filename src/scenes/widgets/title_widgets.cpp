/*
 * Builds the buttons and badges of the title screen and hands their parts to the components that
 * run them. A mode button carries two empty places to its right, sized for badges. A badge is a
 * button on a holder node with its whole look in one child, while the corner buttons share a
 * leaning plate with an icon over a word. Parts that depend on later state, such as alert dots,
 * start hidden.
 */
#include "scenes/widgets/title_widgets.h"

#include "localisation/scene_texts.h"
#include "scenes/pieces/buttons.h"
#include "scenes/pieces/layout.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

constexpr Vec2 BadgeIconSize{52};
constexpr Vec2 AlertSize{28};
constexpr auto CornerFrame = theme::Selection.WithAlpha(0.35F);

/// Makes `holder` a button, and gives the child that is its whole look.
Node& AddBadge(Node& holder) {
    // The look is a child of its own so that it can be switched off while `holder` and the
    // components on it stay active, as the save badge does from the start.
    Node& badge = holder.AddChild("Badge");
    ButtonLook(holder).Face(AddPlate(badge), state_colors::Row).KeepSelectionOnExit().Make();
    return badge;
}

engine::Image& AddBadgeIcon(Node& badge, const char* icon, engine::Color color) {
    return AddIcon(badge.AddChild("Icon").Place(anchor::Center, {0, 0}, BadgeIconSize), icon, color);
}

engine::Image& AddAlertDot(Node& plate) {
    // The offset is 28 / 4 = 7 units on both axes, which pushes the dot a little out over the
    // plate's corner.
    return AddIcon(plate.AddChild("Alert").Place(anchor::TopRight, AlertSize / 4.0F, AlertSize), "dot", theme::Alert);
}

/// The plate of the buttons in the title's corner; gives its frame.
engine::Image& AddCornerPlate(Node& node) {
    ButtonLook(node).Face(AddPlate(node), state_colors::Row).MakePlain();
    return AddPlateOutline(node, CornerFrame);
}

// A corner button has its icon over its word, each in the middle of the leaning plate at its own height.

engine::Image& AddCornerIcon(Node& plate, const char* icon) {
    // Going up by `rise` on a leaning plate moves its middle sideways by `rise * Lean`, so the
    // icon shifts by as much.
    constexpr float rise = 18;
    return AddIcon(plate.AddChild("Icon").Place(anchor::Center, {rise * theme::Lean, rise}, Vec2(theme::IconSize - 4)),
                   icon);
}

engine::Text& AddCornerLabel(Node& plate, std::string_view text = {}) {
    constexpr float drop = 24;
    // Below the centre the plate's middle lies to the other side. Taking the shift from one margin
    // and adding it to the other moves the line without changing its width, as the margins still
    // add up to twice `Gap`.
    constexpr float shift = drop * theme::Lean;
    Node& line =
        plate.AddChild("Label").StretchAcross(0.5F, -drop, theme::RowSize, theme::Gap - shift, theme::Gap + shift);
    return AddLabel(line, label::Button.Sized(theme::SmallestSize + 2), text);
}

}  // namespace

TitleButton& TitleModeButton(Node& parent) {
    Node& node = parent.AddChild("ModeButton").Place(anchor::Center, {0, 0}, TitleModeButtonSize);
    PlateButton(node, {}, label::Row.Sized(theme::NoteSize).Bold()).KeepSelectionOnExit().Make();
    const auto place = [&](const char* name, float count) -> auto& {
        // Leaning plates overlap by their slopes.
        const float width = TitleBadgePitch + TitleModeButtonSize.y * theme::Lean - 2 * theme::LineWidth;
        // With a pitch of 92, counts 1 and 2 give offsets of 92 and 184 from the button's right
        // edge.
        return node.AddChild(name).StretchDown(1, count * TitleBadgePitch, width);
    };
    // Made in a statement of its own so that it is surely added before `SavePlace`; the order in
    // which the arguments of one call are evaluated is unspecified.
    Node& ranking = place("RankingPlace", 1);
    return node.Add<TitleButton>(ranking, place("SavePlace", 2));
}

RankingButton& TitleRankingBadge(Node& parent) {
    Node& holder = parent.AddChild("RankingBadge");
    Node& badge = AddBadge(holder);
    engine::Image& unranked = AddBadgeIcon(badge, "trophy_outline", theme::SecondaryText);
    engine::Image& trophy = AddBadgeIcon(badge, "trophy", engine::Color::Clear());
    // `AddBadgeIcon` names every icon alike, so this one is renamed to tell the two apart.
    trophy.GetNode().SetName("Trophy");
    // Shows the outline exactly while the trophy's node is inactive. The lambda refers to the
    // images themselves and not to the local names, so they have to live as long as the rule.
    AddLayoutRule(badge, [&] { unranked.SetEnabled(!trophy.GetNode().IsActive()); });
    return holder.Add<RankingButton>(RankingButton::Parts{
        .badge = badge,
        .frameObject = AddPlateOutline(badge.AddChild("Frame").SetActive(false)).GetNode(),
        .trophyObject = trophy,
        .exclamationObject = AddAlertDot(badge).GetNode().SetActive(false),
        .trophyColors = {theme::Gold, theme::Silver, theme::Copper, theme::Iron},
    });
}

SaveButton& TitleSaveBadge(Node& parent) {
    Node& holder = parent.AddChild("SaveBadge");
    // Only the look is hidden; `SaveButton` sits on the active holder and is given the badge.
    Node& badge = AddBadge(holder).SetActive(false);
    AddBadgeIcon(badge, "save", theme::Text);
    return holder.Add<SaveButton>(badge);
}

LoginButton& TitleLoginButton(Node& parent) {
    Node& node = parent.AddChild("LoginButton");
    engine::Image& frame = AddCornerPlate(node);
    AddCornerIcon(node, "person");
    // The normal sprite is read back from the outline just made, so it follows whatever
    // `AddPlateOutline` puts there.
    return node.Add<LoginButton>(LoginButton::Parts{
        .labelText = AddCornerLabel(node),
        .image = frame,
        .eventTrigger = node.Add<GUIEventTrigger>(),
        .normalFrameSprite = frame.GetSprite(),
        .selectedFrameSprite = engine::LoadSprite("ui/plate"),
    });
}

BluetoothButton& TitleControllerButton(Node& parent) {
    Node& node = parent.AddChild("ControllerButton");
    engine::Image& plate = AddPlate(node);
    // The plate is a mere tint here, not the button's face, so it is made a target for presses by
    // hand.
    plate.SetRaycastTarget(true);
    AddPlateOutline(node, CornerFrame);
    AddCornerLabel(node, GetSceneText(SceneText::Controller));
    // The button swaps the picture of its face, so that is the icon.
    return ButtonLook(node)
        .Tint(plate, state_colors::Row)
        .Face(AddCornerIcon(node, "gamepad"), {theme::Text, theme::Text, theme::Text})
        .NormalAfterFix()
        .Make<BluetoothButton>(engine::LoadSprite("ui/gamepad"), engine::LoadSprite("ui/gamepad_off"));
}

WebViewButton& TitleNewsButton(Node& parent) {
    Node& node = parent.AddChild("NewsButton");
    AddCornerPlate(node);
    AddCornerIcon(node, "news");
    AddCornerLabel(node, GetSceneText(SceneText::News));
    engine::Image& update = AddAlertDot(node);
    // The image is switched off and its node stays active, unlike the dot of the ranking badge,
    // whose node is inactive.
    update.SetEnabled(false);
    return node.Add<WebViewButton>(update, node.Add<GUIEventTrigger>());
}

}  // namespace QX_Application::scenes

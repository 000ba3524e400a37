/*
 * Builds two editors for the game picture's place on the screen. LayoutPresets lays a centred row
 * of cards on a dock, one card for each entry of the table that fits the current shape, and
 * collects their buttons for the menu component. DisplayEditor builds a panel with two value
 * lines, two command buttons and a cross of four arrows, and gives it an opening animation. Both
 * read the sizes or shape they need while building.
 */
#include "scenes/widgets/display_editors.h"

#include <span>

#include "localisation/localize_manager_base.h"
#include "localisation/scene_texts.h"
#include "scenes/pieces/buttons.h"
#include "scenes/pieces/layout.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

struct Preset {
    // Names the field of the menu's parts that receives this card's button, which lets one loop
    // fill the fields in whatever order the table lists them.
    engine::Handle<AnimationButton> GUILayoutMenuItem::Parts::*button;
    int text;
    /// Where the picture lies in the card's little screen, in fractions of it; empty for the custom preset.
    engine::Rect picture;
};

using Buttons = GUILayoutMenuItem::Parts;

constexpr std::array LandscapePresets{
    Preset{&Buttons::buttonMiddle, TLocalizeText::DSetLayoutItem1, {{0.16F, 0}, {0.84F, 1}}},
    Preset{&Buttons::buttonLeft, TLocalizeText::DSetLayoutItem2, {{0, 0}, {0.68F, 1}}},
    Preset{&Buttons::buttonRight, TLocalizeText::DSetLayoutItem3, {{0.32F, 0}, {1, 1}}},
    Preset{&Buttons::buttonDot, TLocalizeText::DSetLayoutItem4, {{0.34F, 0.29F}, {0.66F, 0.71F}}},
    Preset{&Buttons::buttonFull, TLocalizeText::DSetLayoutItem5, {{0, 0}, {1, 1}}},
    Preset{&Buttons::buttonCustom, TLocalizeText::DSetLayoutItem6, {}},
};
// There is no left or right preset here, so LayoutPresets does not assign those two handles in
// portrait, and code that uses them has to allow for that.
constexpr std::array PortraitPresets{
    Preset{&Buttons::buttonMiddle, TLocalizeText::DSetLayoutItem7, {{0, 0.3F}, {1, 0.7F}}},
    Preset{&Buttons::buttonDot, TLocalizeText::DSetLayoutItem8, {{0.22F, 0.38F}, {0.78F, 0.62F}}},
    Preset{&Buttons::buttonFull, TLocalizeText::DSetLayoutItem9, {{0, 0}, {1, 1}}},
    Preset{&Buttons::buttonCustom, TLocalizeText::DSetLayoutItem10, {}},
};

constexpr float PresetWidth = 244;
constexpr float PresetPitch = 260;
constexpr float PresetLabelHeight = 68;

// The height adds up from a gap, the little screen and the label: 24 + 84 + 68 = 176 in landscape,
// 24 + 140 + 68 = 232 in portrait. The x offset counts from the middle of the parent's lower edge.
AnimationButton& AddPreset(Node& parent, const Preset& preset, float x, Vec2 screenSize) {
    Node& card = parent.AddChild("Preset").Place(anchor::Bottom, {x, theme::Gap},
                                                 {PresetWidth, theme::Gap + screenSize.y + PresetLabelHeight});
    ButtonLook look = CardButton(card);
    Node& screen = card.AddChild("Screen").Place(anchor::Top, {0, -theme::Gap}, screenSize);
    AddFill(screen, theme::Backdrop);
    Node& picture = screen.AddChild("Glass").Stretch(engine::Edges::All(2 * theme::LineWidth)).AddChild("Picture");
    // The picture's anchors are fractions of the glass, which is 6 units smaller than the screen
    // on each side. In landscape the glass is 128 wide, so 0.16 to 0.84 covers about 20.5 to
    // 107.5. An empty rectangle has no area to draw and gets an icon instead.
    engine::Image& mark = preset.picture.IsEmpty()
                              ? AddIcon(picture, "resize")
                              : AddFill(picture.SetAnchors(preset.picture.min, preset.picture.max), theme::Text);
    Node& caption = card.AddChild("Label").StretchAcross(0, 0, PresetLabelHeight, theme::Gap / 2, theme::Gap / 2);
    AddLabel(caption, label::Button.Sized(theme::NoteSize), GetText(preset.text));
    return look.Tint(mark, state_colors::Bare).Make();
}

constexpr Vec2 EditorSize{960, 312};
constexpr float ArrowSize = 88;
constexpr float LineHeight = 80;
constexpr float ValueWidth = 160;

GUIDisplayMenuItem::ValueItem AddValueLine(Node& values, float index) {
    Node& line = values.AddChild("Line").StretchAcross(1, -index * LineHeight, LineHeight);
    return {AddLabel(line.AddChild("Label").Stretch({.right = ValueWidth}), label::Row),
            AddLabel(line.AddChild("Value").StretchDown(1, 0, ValueWidth),
                     label::Heading.FlushRight().Colored(theme::Selection))};
}

// The panel fades in while it moves from zero to the position it has now, so it must be placed
// before this is called.
engine::Animator& AnimateOpening(Node& panel) {
    auto& animator = panel.Add<engine::Animator>();
    animator.AddParameter("Open", engine::Animator::Type::Trigger);
    animator.AddState("Open", theme::TransitionTime)
        .When("Open")
        .Opacity(panel, 1, 0)
        .Move(panel, panel.GetPosition(), Vec2(0));
    return animator;
}

}  // namespace

GUILayoutMenuItem& LayoutPresets(Node& parent) {
    const bool landscape = CurrentShape() == Shape::Landscape;
    // The explicit span gives both branches one type; the arrays differ in length and have no
    // common type of their own. The span points into constants, so it stays valid.
    const auto presets = landscape ? std::span<const Preset>(LandscapePresets) : PortraitPresets;
    Node& body = AddBody(parent);
    const Vec2 screenSize = landscape ? Vec2(140, 84) : Vec2(84, 140);
    // Three gaps: below the cards, inside a card above its screen, and above the cards.
    AddDock(body).StretchAcross(0, 0, screenSize.y + PresetLabelHeight + 3 * theme::Gap);
    Buttons buttons;
    // Centres the row by starting half of its total pitch to the left. Six cards run from -260 * 5
    // / 2 = -650 to 650, four from -390 to 390.
    float x = -PresetPitch * static_cast<float>(presets.size() - 1) / 2;
    for (const Preset& preset : presets) {
        buttons.*preset.button = AddPreset(body, preset, x, screenSize);
        x += PresetPitch;
    }
    return body.Add<GUILayoutMenuItem>(buttons);
}

GUIDisplayMenuItem& DisplayEditor(Node& parent) {
    Node& panel = AddBody(parent).AddChild("DisplayEditor").Place(anchor::Bottom, {0, theme::Gap}, EditorSize);
    AddPanel(panel);
    AddPanelOutline(panel);

    constexpr float inset = 2 * theme::Gap;
    // A square of three by three arrow sizes; anchoring a button to the middle of each side leaves
    // the centre and the corners free.
    Node& cross = panel.AddChild("Arrows").Place(anchor::Right, {-inset, 0}, Vec2(3 * ArrowSize));
    const auto arrow = [&](const char* name, const char* icon, Vec2 side) -> auto& {
        return DiscButton(cross.AddChild(name).Place(side, {0, 0}, Vec2(ArrowSize)), icon).NormalAfterFix().Make();
    };
    Node& values = panel.AddChild("Values").Stretch({inset, theme::Gap, 3 * ArrowSize + 2 * inset, theme::Gap});
    const auto command = [&](const char* name, SceneText text, Vec2 side) -> auto& {
        // Half the width of the values area, so the two commands meet in its middle: 960 - 48 -
        // 360 = 552 gives 276 each. The area must be stretched first, because its size is read
        // here.
        const Vec2 size(values.GetSize().x / 2, theme::TouchTarget);
        return PlateButton(values.AddChild(name).Place(side, {0, 0}, size), GetSceneText(text),
                           label::Button.Sized(theme::NoteSize))
            .NormalAfterFix()
            .Make();
    };

    return panel.Add<GUIDisplayMenuItem>(GUIDisplayMenuItem::Parts{
        .upperItem = AddValueLine(values, 0),
        .bottomItem = AddValueLine(values, 1),
        .frameAnimator = AnimateOpening(panel),
        .buttonChange = command("ButtonChange", SceneText::PositionOrSize, anchor::BottomLeft),
        .buttonReset = command("ButtonReset", SceneText::Reset, anchor::BottomRight),
        .buttonsConfig = {arrow("ButtonUp", "chevron_up", anchor::Top),
                          arrow("ButtonDown", "chevron_down", anchor::Bottom),
                          arrow("ButtonLeft", "chevron_left", anchor::Left),
                          arrow("ButtonRight", "chevron_right", anchor::Right)},
    });
}

}  // namespace QX_Application::scenes

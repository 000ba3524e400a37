/*
 * Builds buttons whose colours an animator eases between five states. The constructor adds the
 * animator and its states to a node; `Face`, `Label` and `Tint` then give each state its colour
 * for one graphic, and the first two also record the button's parts. The free functions chain
 * these calls over shapes and labels into ready looks. `Make` comes last, since it hands over the
 * parts and settings collected so far. What drives the states is the animator's parameters: an
 * integer for normal, selected and confirmed, and a bool each for pressed and delayed.
 */
#include "scenes/pieces/buttons.h"

#include <algorithm>
#include <string>

#include "gui/dialog/dialog_button.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Animator;
using engine::Node;

constexpr auto StateParameter = "State";
constexpr auto PressedParameter = "IsPressed";
constexpr float DelayedOpacity = 0.4F;

/// Shows a press for as long as a pointer is down, of which a button's own state knows nothing.
class PressWatcher : public engine::PointerHandler {
public:
    explicit PressWatcher(Animator& animator) : _Animator(animator) {}

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { Count(+1); }
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { Count(-1); }

private:
    // Several pointers can hold the button at once, so they are counted: with two down and one
    // lifted, the count goes from 2 to 1 and the press stays shown. The floor at 0 matters when an
    // up arrives without its down, since a count of -1 would make the next press reach only 0 and
    // not show.
    void Count(int change) {
        _Pointers = std::max(_Pointers + change, 0);
        _Animator.SetBool(PressedParameter, _Pointers > 0);
    }

    Animator& _Animator;
    int _Pointers = 0;
};

engine::AnimatorState& AddState(Animator& animator, std::string name, float seconds, AnimState state) {
    return animator.AddState(std::move(name), seconds).When(StateParameter, static_cast<int>(state));
}

engine::Image& AddCenteredIcon(Node& node, std::string_view icon) {
    return AddIcon(node.AddChild("Icon").Place(engine::anchor::Center, {0, 0}, engine::Vec2(theme::IconSize)), icon);
}

}  // namespace

// The first state whose condition holds is shown, so their order matters.
ButtonLook::ButtonLook(Node& node)
    : _Node(node),
      _Animator(node.Add<Animator>()),
      _Delayed(_Animator.AddState("Delayed", theme::StateTime).When(std::string(DialogButton::ParamName))),
      _Pressed(_Animator.AddState("Pressed", theme::StateTime / 2).When(PressedParameter)),
      _Fix(AddState(_Animator, "Fix", theme::ConfirmTime, AnimState::Fix).PlayToEnd().With(engine::Ease::InOut)),
      _Selected(AddState(_Animator, "Selected", theme::StateTime, AnimState::Selected)),
      _Normal(AddState(_Animator, "Normal", theme::StateTime, AnimState::Normal)) {
    _Animator.AddParameter(StateParameter, Animator::Type::Int);
    _Animator.AddParameter(PressedParameter, Animator::Type::Bool);
    _Animator.AddParameter(std::string(DialogButton::ParamName), Animator::Type::Bool);
    _Parts.animator = _Animator;
}

ButtonLook& ButtonLook::Face(engine::Image& image, const StateColors& colors) {
    // Half of what the image lacks on each axis goes to either side. With a target of 88, an image
    // 60 high gets 14 above and 14 below. A larger image gives a negative value, which is cut to 0
    // so that the hit area does not shrink.
    const engine::Vec2 lacking = (engine::Vec2(theme::TouchTarget) - image.GetNode().GetSize()) / 2.0F;
    const float across = std::max(lacking.x, 0.0F);
    const float down = std::max(lacking.y, 0.0F);
    image.SetHitMargins({across, down, across, down});
    image.SetRaycastTarget(true);
    _Parts.image = image;
    return Tint(image, colors);
}

ButtonLook& ButtonLook::Label(engine::Text& label, const StateColors& colors) {
    _Parts.label = label;
    return Tint(label, colors);
}

ButtonLook& ButtonLook::Tint(engine::Graphic& graphic, const StateColors& colors) {
    graphic.SetColor(colors.normal);
    // The delay scales the normal opacity instead of setting one, so an outline that is clear when
    // normal stays clear: 0 times 0.4 is 0, while an opaque colour goes to 0.4.
    _Delayed.Tint(graphic, colors.normal.WithAlpha(colors.normal.a * DelayedOpacity));
    _Pressed.Tint(graphic, colors.pressed);
    _Fix.Tint(graphic, colors.selected, colors.pressed);
    _Selected.Tint(graphic, colors.selected);
    _Normal.Tint(graphic, colors.normal);
    return *this;
}

ButtonLook& ButtonLook::NormalAfterFix() {
    _Parts.setNormalAfterFix = true;
    return *this;
}

ButtonLook& ButtonLook::WaitForFix() {
    _Parts.waitFixAnimation = true;
    return *this;
}

ButtonLook& ButtonLook::KeepSelectionOnExit() {
    _KeepsSelectionOnExit = true;
    return *this;
}

// The setting is read here, when `Make` runs, so `KeepSelectionOnExit` has no effect if it is
// called afterwards.
void ButtonLook::AddRelay() {
    _Node.Add<PressWatcher>(_Animator);
    if (_KeepsSelectionOnExit) {
        _Node.Add<engine::EventTrigger>();
    } else {
        _Node.Add<GUIEventTrigger>();
    }
}

// Needs no relay, because the engine's button reports its state and the callback turns it into the
// same three parameters. Disabled and pressed set the integer to selected as well, yet show as
// delayed and pressed, since those conditions come first. The recorded parts are not read here.
engine::Button& ButtonLook::MakePlain() {
    auto& button = _Node.Add<engine::Button>();
    // Captures the animator and not `this`, since the look may be a temporary that is gone by the
    // time a state is reported.
    button.SetOnStateShown([&animator = _Animator](engine::Button::SelectionState state, bool /*instant*/) {
        using enum engine::Button::SelectionState;
        animator.SetBool(DialogButton::ParamName, state == Disabled);
        animator.SetBool(PressedParameter, state == Pressed);
        animator.SetInteger(StateParameter,
                            static_cast<int>(state == Normal ? AnimState::Normal : AnimState::Selected));
    });
    return button;
}

ButtonLook PlateButton(Node& node, std::string_view text, const LabelStyle& style) {
    // Keeps the text off the slopes at both ends, with half a gap to spare: at a height of 88 and
    // a lean of 0.25, a slope takes 22. The height is read once, so the node needs its size before
    // this call.
    const float inset = node.GetSize().y * theme::Lean + theme::Gap / 2;
    Node& label = node.AddChild("Label").Stretch({.left = inset, .right = inset});
    return ButtonLook(node)
        .Face(AddPlate(node), state_colors::Plate)
        .Label(AddLabel(label, style, text), state_colors::OnPlate);
}

ButtonLook RowButton(Node& node, Node& plate) {
    return ButtonLook(node)
        .Face(AddPlate(plate), state_colors::Row)
        .Tint(AddPlateOutline(plate), state_colors::Highlight)
        .Tint(AddPlateEdge(plate), state_colors::Highlight);
}

ButtonLook CardButton(Node& node) {
    return ButtonLook(node)
        .Face(AddPanel(node), state_colors::Row)
        .Tint(AddPanelOutline(node), state_colors::Highlight);
}

ButtonLook DiscButton(Node& node, std::string_view icon) {
    return ButtonLook(node)
        .Face(AddIcon(node, "disc"), state_colors::Plate)
        .Tint(AddCenteredIcon(node, icon), state_colors::OnPlate);
}

ButtonLook IconButton(Node& node, std::string_view icon, const StateColors& colors) {
    engine::Image& image = AddCenteredIcon(node, icon);
    ButtonLook look = ButtonLook(node).Face(image, colors);
    const engine::Vec2 around = (node.GetSize() - theme::IconSize) / 2.0F;
    // `Face` has set margins that widen the icon to the touch target. A node larger than the icon
    // on both axes replaces them with margins that end at its own edges: 24 on each side for a
    // node of 96 around an icon of 48. Otherwise those of `Face` stay.
    if (std::min(node.GetSize().x, node.GetSize().y) > theme::IconSize) {
        image.SetHitMargins({around.x, around.y, around.x, around.y});
    }
    return look;
}

ButtonLook LinkButton(Node& node, std::string_view text, const LabelStyle& style) {
    // The face is clear in each state and only catches pointers; the text alone shows the state.
    constexpr auto clear = engine::Color::Clear();
    return ButtonLook(node)
        .Face(engine::AddHitArea(node), {clear, clear, clear})
        .Label(AddLabel(node.AddChild("Label"), style, text), state_colors::Bare);
}

}  // namespace QX_Application::scenes

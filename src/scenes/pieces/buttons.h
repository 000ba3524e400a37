#pragma once

#include <string_view>
#include <utility>

#include "engine/controls/button.h"
#include "gui/button/animation_button.h"
#include "scenes/pieces/labels.h"

namespace QX_Application::scenes {

struct StateColors {
    engine::Color normal;
    engine::Color selected;
    engine::Color pressed;
};

namespace state_colors {
/// A button's plate, and what is written on it.
inline constexpr StateColors Plate{theme::Row, theme::Selection, theme::Pressed};
inline constexpr StateColors OnPlate{theme::Text, theme::TextOnSelection, theme::TextOnSelection};
/// The plate of a row or a card, whose content keeps its colours, and the outline that only the selected one has.
inline constexpr StateColors Row{theme::Row, theme::SelectionPlate, theme::PressedPlate};
inline constexpr StateColors Highlight{theme::Selection.WithAlpha(0), theme::Selection, theme::Pressed};
/// A text or an icon with nothing behind it.
inline constexpr StateColors Bare{theme::SecondaryText, theme::Selection, theme::Pressed};
}  // namespace state_colors

/// A button in the making: its node has an animator that eases between normal, selected, pressed, confirmed and
/// delayed. Start from one of the looks below or from nothing, add to it, and finish with `Make`:
///
///     AnimationButton& yes = PlateButton(row.AddChild("Yes").Place(anchor::Left, {}, {360, 88}), "YES").Make();
class ButtonLook {
public:
    explicit ButtonLook(engine::Node& node);

    /// Makes `image` the button's own, by which pointers hit it: over `theme::TouchTarget` at the least, if the node
    /// has been placed.
    ButtonLook& Face(engine::Image& image, const StateColors& colors);
    ButtonLook& Label(engine::Text& label, const StateColors& colors);
    ButtonLook& Tint(engine::Graphic& graphic, const StateColors& colors);
    /// The button does not stay selected once it has been confirmed.
    ButtonLook& NormalAfterFix();
    /// The confirmation is reported when its flash has played.
    ButtonLook& WaitForFix();
    /// A pointer that leaves the button does not cancel the selection.
    ButtonLook& KeepSelectionOnExit();

    engine::Node& GetNode() const { return _Node; }
    const AnimationButton::Parts& GetParts() const { return _Parts; }

    /// Adds a `T`, built from the button's parts and `args`, with its relay.
    template <class T = AnimationButton, class... Args>
    T& Make(Args&&... args) {
        AddRelay();
        return _Node.Add<T>(_Parts, std::forward<Args>(args)...);
    }
    /// Finishes as a button that needs no controller and no stepping.
    engine::Button& MakePlain();

private:
    void AddRelay();

    engine::Node& _Node;
    engine::Animator& _Animator;
    engine::AnimatorState& _Delayed;
    engine::AnimatorState& _Pressed;
    engine::AnimatorState& _Fix;
    engine::AnimatorState& _Selected;
    engine::AnimatorState& _Normal;
    AnimationButton::Parts _Parts;
    bool _KeepsSelectionOnExit = false;
};

/// A leaning plate that fills with the accent when selected.
ButtonLook PlateButton(engine::Node& node, std::string_view text = {}, const LabelStyle& style = label::Button);
/// A menu row without a label: a plate that gets an outline and a bright edge when selected. The plate is
/// drawn on `plate`, which is the node itself or lies below it.
ButtonLook RowButton(engine::Node& node, engine::Node& plate);
inline ButtonLook RowButton(engine::Node& node) {
    return RowButton(node, node);
}
/// An empty rounded panel that gets an outline when selected.
ButtonLook CardButton(engine::Node& node);
/// An icon on a disc, as the frame's return and close buttons are.
ButtonLook DiscButton(engine::Node& node, std::string_view icon);
/// Only an icon, `theme::IconSize` large in the middle of the node; a larger node is the touch target.
ButtonLook IconButton(engine::Node& node, std::string_view icon, const StateColors& colors = state_colors::Bare);
/// Only a text.
ButtonLook LinkButton(engine::Node& node, std::string_view text = {}, const LabelStyle& style = label::Note.Centered());

}  // namespace QX_Application::scenes

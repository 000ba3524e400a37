#pragma once

#include <functional>
#include <utility>

#include "framework/namespaces.h"
#include "gui/button/animation_button.h"

namespace QX_Application {

/// The controls that a capture asks for, in its order.
enum class ControllerEditFlow {
    A,
    B,
    C,
    D,
    L1,
    L2,
    R1,
    R2,
    Option,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
    Up,
    Down,
    Left,
    Right,
    End,
    Start = A,
    /// From here on only axes are taken.
    AxisStart = StickUp,
    /// The direction pad.
    Axis2Start = Up,
};

/// The component of the capture screen's template: the prompt panel, and the place of the preview pad.
class GuiControllerEditorMenuItem : public engine::Component {
public:
    /// The animator's boolean that shows the panel.
    static constexpr auto ParamName = "IsOpen";

    struct Parts {
        engine::Image& image;
        engine::Text& text;
        /// Next.
        AnimationButton& button;
        engine::Animator& animator;
        /// Upright; the preview pad fills it. It stays when the panel is hidden.
        engine::Node& padRoom;
        /// Pictures the control that is asked for.
        std::function<void(ControllerEditFlow)> showControl;
    };

    explicit GuiControllerEditorMenuItem(Parts parts) : _Parts(std::move(parts)) {}

    engine::Text& Text() const { return _Parts.text; }
    AnimationButton& Button() const { return _Parts.button; }
    engine::Node& PadRoom() const { return _Parts.padRoom; }
    void ShowControl(ControllerEditFlow step) const { _Parts.showControl(step); }

    /// Shows or hides the panel with its Next button.
    void SetActive(bool active) const {
        _Parts.animator.SetBool(ParamName, active);
        _Parts.image.SetEnabled(active);
        _Parts.text.SetEnabled(active);
        _Parts.button.GetNode().SetActive(active);
    }

private:
    Parts _Parts;
};

}  // namespace QX_Application

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gui/button/animation_button.h"
#include "gui/frame/scroll_text.h"

namespace QX_Framework {

/// The widget of a list of texts: the current one between two arrows.
class MenuItemLabel : public engine::Component {
public:
    /// The boolean parameter of the arrows' idle loops.
    static constexpr std::string_view SelectParameter = "IsSelect";

    struct Arrow {
        engine::Handle<AnimationButton> button;
        engine::Handle<engine::Image> image;
        engine::Handle<engine::Animator> loopAnimator;
    };

    struct Parts {
        engine::Handle<engine::Text> text;
        /// When present it shows the text, and `text` is not needed.
        engine::Handle<ScrollText> scrollText = nullptr;
        Arrow left;
        Arrow right;
        engine::Color colorNormal;
        engine::Color colorSelect;
        /// Lets the template give the text the room of arrows that are not there.
        std::function<void(bool hasArrows)> arrange = nullptr;
    };

    explicit MenuItemLabel(Parts parts) : _Parts(std::move(parts)) {}

    void Calc();
    void SetSelect(bool selected);
    bool IsSelected() const { return _IsSelect; }

    void SetText(const std::string& text);
    std::string GetText() const;
    void SetTextColor(engine::Color color);
    /// Of a text that is not marked as a default.
    engine::Color GetPlainColor() const { return _IsSelect ? _Parts.colorSelect : _Parts.colorNormal; }

    /// Whether the value has arrows at all.
    void SetActiveArrows(bool active);
    /// Which ways the value can go from here.
    void ShowArrows(bool left, bool right);
    AnimationButton& GetButtonArrowLeft() const { return *_Parts.left.button; }
    AnimationButton& GetButtonArrowRight() const { return *_Parts.right.button; }

private:
    Parts _Parts;
    bool _IsSelect = false;
    bool _IsChange = false;
};

}  // namespace QX_Framework

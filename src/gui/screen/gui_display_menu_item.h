#pragma once

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "gui/button/animation_button.h"

namespace QX_Framework {

/// The panel of a `GUIDisplayMenu`: two value lines and six buttons.
class GUIDisplayMenuItem : public engine::Component {
public:
    struct ValueInfo {
        std::string label;
        int value = 0;
    };

    /// One line: a caption and a number.
    class ValueItem {
    public:
        ValueItem(engine::Text& labelText, engine::Text& valueText) : _LabelText(labelText), _ValueText(valueText) {}

        void SetInfo(const ValueInfo& info);
        int Value() const { return _Value; }
        void SetValue(int value);

    private:
        engine::Handle<engine::Text> _LabelText;
        engine::Handle<engine::Text> _ValueText;
        int _Value = 0;
    };

    struct ConfigButtons {
        AnimationButton& Up;
        AnimationButton& Down;
        AnimationButton& Left;
        AnimationButton& Right;
    };

    struct Parts {
        ValueItem upperItem;
        ValueItem bottomItem;
        /// Its first trigger opens the panel.
        engine::Animator& frameAnimator;
        AnimationButton& buttonChange;
        AnimationButton& buttonReset;
        ConfigButtons buttonsConfig;
    };

    explicit GUIDisplayMenuItem(const Parts& parts);

    ValueItem& UpperItem() { return _Parts.upperItem; }
    ValueItem& BottomItem() { return _Parts.bottomItem; }
    /// Change, Reset, Up, Down, Left, Right.
    std::array<AnimationButton*, 6> GetAnimationButtons() const;
    void PlayOpenAnimation() { _Parts.frameAnimator.SetTrigger(_ParameterName_Frame); }
    void Term() { GetNode().Destroy(); }

private:
    Parts _Parts;
    std::string _ParameterName_Frame;
};

}  // namespace QX_Framework

#pragma once

#include <span>

#include "framework/namespaces.h"
#include "gui/button/animation_controller.h"

namespace QX_Application {

/// A line of the manual's contents.
class ManualJumpButton : public AnimationButton {
public:
    ManualJumpButton(Parts parts, engine::Text& textLabel, engine::Text& textPage)
        : AnimationButton(std::move(parts)), _TextLabel(textLabel), _TextPage(textPage) {}

    engine::Text& TextLabel() const { return _TextLabel; }
    engine::Text& TextPage() const { return _TextPage; }
    int GetPage() const { return _Page; }
    void SetPage(int page) { _Page = page; }

private:
    engine::Text& _TextLabel;
    engine::Text& _TextPage;
    int _Page = 0;
};

/// The lines of the contents and the cursor over them. A line's id is the page it leads to.
class ManualJumpButtonList {
public:
    enum class InputEvent { None = -1, Up, Down, Fix };

    /// From the anchor to the middle of the first line, and from line to line.
    static constexpr float TopButtonOffset = -50;
    static constexpr float ButtonOffset = 60;

    struct JumpButtonInfo {
        int _LocalizeId = 0;
        int _PageNum = 0;
    };

    /// Wraps at both ends, and always has a selection.
    class JumpButtonAnimationController : public AnimationController {
    protected:
        void MoveCursor(AnimationController::InputEvent inputEvent) override;
        void SetCancel() override {}
    };

    /// `backImagePosition` is a child of `rootObject`; the lines hang from its pivot.
    void Init(std::span<const JumpButtonInfo> info, const engine::Template<ManualJumpButton>& buttonTemplate,
              engine::Node& rootObject, const engine::Node& backImagePosition);
    void Calc() { _AnimationController.Calc(); }
    void SetInput(InputEvent input);

    /// The page chosen in the last `Calc`, or -1.
    int GetPage() const { return _AnimationController.GetFix(); }
    int GetCursor() const { return _AnimationController.GetCursor(); }
    int GetCursorPrev() const { return _AnimationController.GetCursorPrev(); }
    InputEvent GetInputEvent() const;

private:
    JumpButtonAnimationController _AnimationController;
};

}  // namespace QX_Application

#pragma once

#include <string_view>

#include "engine/ui/pointer_handler.h"
#include "gui/frame/gui_menu_frame.h"
#include "gui/manual/manual_arrow_button_controller.h"

namespace QX_Framework {

/// The manual's window: the menu frame, the page arrows and the page counter. It also reads swipes, and fades the page
/// as the finger moves.
class ManualFrame : public engine::PointerHandler {
public:
    enum class Responce { Non, Back, Close, Left, Right };
    enum class SwipeState { Non, Control, End_Left, End_Right, End_FadeIn };
    /// Whether the swipe under way has turned the page, or has turned it back again.
    enum class PageState { Non, Next, Back };

    // Lengths of a swipe, as fractions of the screen.
    static constexpr float FadeOutStart = 0.05F;
    /// A longer swipe turns the page when it is let go.
    static constexpr float SwipeValueMin = 0.15F;
    /// A longer swipe turns the page at once.
    static constexpr float FadeOutEnd = 0.25F;
    static constexpr float FadeInEnd = 0.45F;
    static constexpr float ScrollStart = 0.03F;
    /// Opacity per second.
    static constexpr float FadeSpeed = 2;

    struct Parts {
        GUIMenuFrameItem& menuFrameItem;
        AnimationButton& arrowLeft;
        AnimationButton& arrowRight;
        engine::Node& pageRoot;
        engine::Text& pageNoText;
        engine::Text& pageNumText;
        /// Holds the two numbers and the slash between them.
        engine::Node& pageFrame;
    };

    struct InitParam {
        int _PageNum = 0;
        /// The text id of the title that the window opens with.
        int _LocalizeId = 0;
    };

    explicit ManualFrame(const Parts& parts) : _Parts(parts) {}

    void Init(const InitParam& initParam);
    void Calc();
    void Term() {}

    void SetCurrentPageNo(int pageNo) { _PageNo = pageNo; }
    /// Shows the arrows, the counter and the texts of the current page.
    void UpdatePage(std::string_view title, std::string_view explanation, std::string_view buttonGuide);
    void SetActiveButtons(bool returnActive, bool clossActive) {
        _MenuFrame.SetActiveButtons(returnActive, clossActive);
    }

    /// What the player asked for in the last `Calc`.
    Responce GetResponce() const { return _Responce; }
    GUIMenuFrame& GetMenuFrame() { return _MenuFrame; }
    engine::Node& GetPageRoot() const { return _Parts.pageRoot; }
    /// The followed touch has moved up or down the page.
    bool IsScroll() const { return _IsScroll; }
    /// Whether there is a next page, for a positive `diff`, or a previous one, for a negative.
    bool IsChangePagePossible(float diff) const;
    void SwipePage(bool left);

    bool TakesPresses() const override { return false; }
    /// Once the page begins to fade, the touch is a swipe and no longer clicks the line or the link that it began on.
    bool TakesDrag(const engine::PointerEvent& event) const override;

private:
    void CalcSwipe();
    void WaitForTouch();
    void FollowTouch();
    void Drag(float diff);
    void Release(float diff);
    void FadeOut();
    void FadeIn();

    Parts _Parts;
    int _PageNum = 0;
    int _PageNo = 0;
    Responce _Responce = Responce::Non;
    GUIMenuFrame _MenuFrame;
    ManualArrowButtonController _ArrowController;
    SwipeState _SwipeState = SwipeState::Non;
    PageState _PageState = PageState::Non;
    int _TouchIndex = -1;
    engine::Vec2 _TouchStartPosition{0};
    bool _IsScroll = false;
};

}  // namespace QX_Framework

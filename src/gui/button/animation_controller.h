#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/button/animation_button.h"

namespace QX_Framework {

/// The cursor over a menu's buttons. Each menu derives its own, with its rule for the directions.
///
/// The owner pushes input, calls `Calc` once a frame and then polls. Pointer events only leave marks for the next
/// `Calc`. A controller may end before its buttons do.
class AnimationController : public engine::Tracked {
public:
    using AnimState = QX_Framework::AnimState;
    using OnButtonDelegate = AnimationButton::OnButtonDelegate;
    using Buttons = std::vector<engine::Handle<AnimationButton>>;
    enum class InputEvent { None = -1, Up, Down, Left, Right, Fix, Cancel };

    static constexpr int SkipCountMax = 2;

    virtual ~AnimationController() = default;

    /// Makes that many empty places for `AddItem`.
    virtual void Init(int length);
    virtual void Init(int length, int type) { AnimationController::Init(length * type); }
    void AddItem(int itemID, int index, AnimationButton& button, std::optional<std::string_view> label = {});
    void Term() { _Cursor = _CursorPrev = -1; }
    virtual void Calc();

    /// The last call before a `Calc` wins, also over what a pointer left: call it only when there is input.
    void SetInput(InputEvent input) { _InputEvent = input; }
    /// -1 clears the selection.
    virtual void SetCursor(int cursor, bool playSE);
    virtual int GetCursor() const { return _Cursor; }
    /// -1 when nothing is selected.
    virtual int GetSelectID() const;
    void SetDisableFix(int index);

    // What the last `Calc` did

    /// The id of the confirmed button, or -1.
    int GetFix() const { return _FixID; }
    void SetFixID(int id) { _FixID = id; }
    bool IsChangeCursor() const { return _IsChangeCursorCurrent; }
    InputEvent GetInputEvent() const { return _InputEventCurrent; }
    virtual int GetCursorPrev() const { return _CursorPrev; }
    void SetCursorPrev(int cursor) { _CursorPrev = cursor; }
    bool IsEndSkipPointerExit() const { return _IsEndSkipPointerExit; }
    void SetIsEndSkipPointerExit(bool ended) { _IsEndSkipPointerExit = ended; }

    // Each ignores that kind of pointer event until the third `Calc` from now.
    void SkipPointerEnter() { _SkipPointerEnter.Open(); }
    void SkipPointerExit() { _SkipPointerExit.Open(); }
    void SkipPointerClick() { _SkipPointerClick.Open(); }

    const Buttons& GetButtons() const { return _Buttons; }
    void SetButtons(Buttons buttons) { _Buttons = std::move(buttons); }
    int GetButtonLength() const { return static_cast<int>(_Buttons.size()); }
    /// Null for an empty place and for any index outside the array.
    AnimationButton* GetButton(int index) const;

    void SetFixDelegate(OnButtonDelegate callback) { _OnButtonFixDelegate = std::move(callback); }
    void SetSelectDelegate(OnButtonDelegate callback) { _OnButtonSelectDelegate = std::move(callback); }
    void SetOnPointerClickDelegate(OnButtonDelegate callback) { _OnPointerClickDelegate = std::move(callback); }
    void SetOnPointerUpDelegate(OnButtonDelegate callback) { _OnPointerUpDelegate = std::move(callback); }
    void SetOnPointerDownDelegate(OnButtonDelegate callback) { _OnPointerDownDelegate = std::move(callback); }
    void SetOnPointerEnterDelegate(OnButtonDelegate callback) { _OnPointerEnterDelegate = std::move(callback); }
    void SetOnPointerExitDelegate(OnButtonDelegate callback) { _OnPointerExitDelegate = std::move(callback); }

protected:
    virtual void MoveCursor(InputEvent inputEvent) = 0;
    /// Shows the cursor's move from `_CursorPrev`.
    virtual void SetSelect();
    virtual void SetFix();
    virtual void SetCancel() { SetCursor(-1, false); }

    /// Does nothing where there is no button.
    void SetButtonState(int index, AnimState state);

    Buttons _Buttons;
    InputEvent _InputEvent = InputEvent::None;
    InputEvent _InputEventCurrent = InputEvent::None;
    int _Cursor = -1;
    /// The cursor at the start of the last `Calc`.
    int _CursorPrev = 0;
    int _FixID = -1;
    bool _IsChangeCursor = false;
    bool _IsChangeCursorCurrent = false;

private:
    struct SkipWindow {
        bool isOpen = false;
        int count = 0;

        void Open() { *this = {.isOpen = true}; }
        /// True in the step that closes it.
        bool Step();
    };

    void CalcInput();
    void OnFix(AnimationButton& button);
    void OnSelect(AnimationButton& button) { button.Raise(_OnButtonSelectDelegate); }
    void OnPointerClick(AnimationButton& button);
    void OnPointerUp(AnimationButton& button) { button.Raise(_OnPointerUpDelegate); }
    void OnPointerDown(AnimationButton& button) { button.Raise(_OnPointerDownDelegate); }
    void OnPointerEnter(AnimationButton& button);
    void OnPointerExit(AnimationButton& button);

    SkipWindow _SkipPointerClick;
    SkipWindow _SkipPointerEnter;
    SkipWindow _SkipPointerExit;
    bool _IsEndSkipPointerExit = false;
    OnButtonDelegate _OnButtonFixDelegate;
    OnButtonDelegate _OnButtonSelectDelegate;
    OnButtonDelegate _OnPointerClickDelegate;
    OnButtonDelegate _OnPointerUpDelegate;
    OnButtonDelegate _OnPointerDownDelegate;
    OnButtonDelegate _OnPointerEnterDelegate;
    OnButtonDelegate _OnPointerExitDelegate;
};

}  // namespace QX_Framework

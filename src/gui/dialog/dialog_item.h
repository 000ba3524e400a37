/*
 * Holds the message, buttons and progress of one modal dialog. `DialogManager` calls `Init`, then
 * `Open`, and in each step `SetInput` followed by `Calc`. `SetInput` and `Close` only store a
 * value, so their effect waits for a later step. Once `IsEnd` is true, the manager copies
 * `GetFixID` and destroys the dialog.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gui/dialog/dialog_animation_controller.h"
#include "gui/dialog/dialog_button.h"

namespace QX_Framework {

// One button as the caller asks for it. An empty `ButtonInfo` stands for a button that is not
// wanted.
struct DialogButtonInfo {
    /// What the dialog answers when this button is pressed.
    int id = 0;
    std::string label;
};

/// The component of a dialog template. A `DialogManager` builds, steps and destroys it.
class DialogItem : public engine::Component {
public:
    using DialogButtonInfo = QX_Framework::DialogButtonInfo;
    using ButtonInfo = std::optional<DialogButtonInfo>;
    enum class InputEvent { None = -1, Left, Right, Up, Down, Fix, Cancel };
    enum class State { Open, InputDelay, Idle, FixWait, Close, CloseEnd };

    // Lies outside the ids from 0 up, so a button with id 0 is still a real answer. A button must
    // not use -1 itself, or its press would read as no answer.
    static constexpr int ID_None = -1;
    static constexpr float ButtonPositionX = 200;
    static constexpr float ButtonPositionY = 45;

    // These are references, so a dialog cannot be built with a part missing, and the parts must
    // live as long as the item does.
    struct Parts {
        /// All that is shown and hidden.
        engine::Node& rootObject;
        /// Fills the dialog's root, and so the screen.
        engine::Node& backImageRect;
        engine::Text& message;
        DialogButton& buttonLeft;
        DialogButton& buttonRight;
        DialogButton& buttonTopLeft;
        DialogButton& buttonTopRight;
    };

    explicit DialogItem(const Parts& parts) : _Parts(parts) {}

    /// Leaves the dialog hidden; it counts as ended until `Open`.
    void Init(std::string_view message, const ButtonInfo& leftButton, const ButtonInfo& rightButton,
              const ButtonInfo& topLeftButton, const ButtonInfo& topRightButton);
    void Open(float inputDelaySeconds);
    // Only changes the state. `_IsEnd` is untouched here, so the owner has to go on calling `Calc`
    // after this.
    void Close() { _State = State::Close; }
    void Calc();

    void SetInput(InputEvent input) { _InputEvent = input; }
    void SetCursor(int cursor) { _AnimationController.SetCursor(cursor, false); }
    void SetFirstSelectedID(int id) { _AnimationController.SetFirstSelectedID(id); }
    void SetCancelID(int id) { _CancelID = id; }
    int GetCancelID() const { return _CancelID; }
    bool IsEnd() const { return _IsEnd; }
    int GetFixID() const { return _FixID; }
    engine::Node& GetBackImageRect() const { return _Parts.backImageRect; }

private:
    void SetButtonInfo(const ButtonInfo& left, const ButtonInfo& right, const ButtonInfo& topLeft,
                       const ButtonInfo& topRight);
    void CalcState();
    void Show();
    void CalcInputDelay();
    void CalcInput();
    void Hide();
    void BlockPointers();
    void OnCancel();
    void OnPointerClick();
    void OnPressButton(const AnimationButton& button);
    // Covers both closing states, so it is true from the call of `Close` and not just from the
    // step that handles it.
    bool IsClosing() const { return _State == State::Close || _State == State::CloseEnd; }

    Parts _Parts;
    DialogAnimationController _AnimationController;
    bool _IsEnd = false;
    int _FixID = ID_None;
    int _CancelID = ID_None;
    float _InputDelaySeconds = 0;
    InputEvent _InputEvent = InputEvent::None;
    State _State = State::Idle;
};

}  // namespace QX_Framework

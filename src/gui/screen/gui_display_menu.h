#pragma once

#include <string>

#include "gui/button/animation_controller.h"
#include "gui/button/step_accelerator.h"
#include "gui/screen/gui_display_calculation.h"
#include "gui/screen/gui_display_menu_item.h"

namespace QX_Framework {

/// The editor of the game picture's custom placement. A held or repeated direction steps faster and faster.
/// The owner calls `Calc` once a frame and then previews `GetDisplayInfo`.
class GUIDisplayMenu {
public:
    using DisplayData = QX_Framework::DisplayData;
    using DisplayInfo = QX_Framework::DisplayInfo;
    using ItemTemplate = engine::Template<GUIDisplayMenuItem>;

    struct DisplayMenuText {
        std::string TextPositionX;
        std::string TextPositionY;
        std::string TextSize;
        std::string TextRatio;
    };

    /// The pages: the upper line is the vertical position or the size, the lower the horizontal position or the ratio.
    enum class ValueType { Position, Size };

    enum class InputEvent {
        None = -1,
        UpperValuePlus,
        UpperValueMinus,
        BottomValuePlus,
        BottomValueMinus,
        ChangeInfo,
        Initialize,
        Back,
    };

    static constexpr int ID_ButtonChange = 0;
    static constexpr int ID_ButtonUp = 1;
    static constexpr int ID_ButtonDown = 2;
    static constexpr int ID_ButtonLeft = 3;
    static constexpr int ID_ButtonRight = 4;
    static constexpr int ID_ButtonReset = 10;

    /// Frames.
    static constexpr int RepeatStayCount = 30;
    static constexpr int RepeatIntervalCount = 6;
    /// So many equal events in the history widen the step.
    static constexpr int SpeedPlusCount = 5;

    /// Builds the panel closed. `initData` is what Reset restores.
    void Init(const DisplayData& data, const DisplayData& initData, DisplayMenuText texts, ValueType type,
              const ItemTemplate& itemTemplate, engine::Node& rootObject, bool displayOffScreen,
              DisplayDirection direction);
    void Term();
    void Open();
    void Close();
    void SetActiveButton(bool active);
    void SetInputEvent(InputEvent input) { _InputEvent = input; }
    void Calc(DisplayDirection direction);

    bool IsOpen() const { return _IsOpen; }
    /// In the last `Calc`.
    bool IsChangedValue() const { return _IsChangedValue; }
    const DisplayInfo& GetDisplayInfo() const { return _Info; }
    /// The event of the last `Calc`.
    InputEvent GetInputEvent() const { return _InputEventCurrent; }
    bool IsDisplayPosition() const { return _ValueType == ValueType::Position; }
    void ResetValueOffset() { _ValueOffset = 1; }

private:
    class DisplayAnimationController : public AnimationController {
    protected:
        void MoveCursor(InputEvent /*inputEvent*/) override {}
        void SetFix() override { SetButtonState(_Cursor, AnimState::Fix); }
    };

    /// What one line of a page edits.
    struct Line {
        int DisplayData::*value;
        std::string DisplayMenuText::*caption;
        GUIDisplayCalculation::StepRule allows;
    };

    void InitButtons();
    Line UpperLine() const;
    Line BottomLine() const;
    void ShowValues();
    void ShowPage(ValueType type);

    void OnPointerDown(AnimationButton& button);
    void OnPointerExit(int buttonID);
    void OnPointerClick(int buttonID);
    void EndHold();
    void QueueArrow();

    void CalcHold();
    void CalcEvent(DisplayDirection direction);
    void Step(const Line& line, bool plus, DisplayDirection direction);
    void ShowChange(DisplayDirection direction);

    engine::Handle<GUIDisplayMenuItem> _Item;
    DisplayAnimationController _AnimationController;
    DisplayInfo _Info;
    DisplayData _InitData;
    DisplayMenuText _Labels;
    InputEvent _InputEvent = InputEvent::None;
    InputEvent _InputEventCurrent = InputEvent::None;
    ValueType _ValueType = ValueType::Position;
    engine::Handle<engine::Node> _RootObject;
    bool _IsOpen = false;
    bool _IsChangedValue = false;
    bool _DisplayOffScreen = false;
    bool _DirectionLandscape = true;

    bool _IsSelectButton = false;  // held by touch
    int _ButtonID = -1;
    int _RepeatCount = 0;

    StepAccelerator<InputEvent> _Speed{InputEvent::UpperValuePlus, SpeedPlusCount};
    int _ValueOffset = 1;  // units for each value event
};

}  // namespace QX_Framework

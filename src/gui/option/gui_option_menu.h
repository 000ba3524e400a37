#pragma once

#include <limits>
#include <memory>

#include "engine/scene/node.h"
#include "gui/button/step_accelerator.h"
#include "gui/option/value/value_info_base.h"

namespace QX_Framework {

class GUIMenuManagerBase;

/// The base of the menus that are a list of rows. Each frame the owner pushes at most one input, calls `Calc` and
/// polls the results. Touches leave their input in the same place, so push nothing when the pad is idle.
///
/// Only one menu is live at a time: opening, closing, stepping, ending and asking for the cursor all act on the rows of
/// the menu that was initialised last. End one menu before building the next.
class GUIOptionMenu {
public:
    enum class InputEvent { None = -1, Fix, Cancel, Up, Down, Left, Right, SubNext, SubPrev };

    // The kinds of value, in value/value_kinds.h.
    class ValueInfo;
    class RepeadValueInfo;
    struct RepeatOffset;
    class ConstLabelInfo;
    class SliderInfo;
    class ToggleInfo;

    /// Reported when the menu is left, by Cancel or by a row with this id.
    static constexpr int ID_Back = std::numeric_limits<int>::max();
    /// Never reported by a menu; reserved for the close button of the frame around it.
    static constexpr int ID_Initialize = ID_Back - 1;
    static constexpr int SliderOffsetDefault = 1;
    /// How many of the last frames' inputs must agree for a slider to speed up.
    static constexpr int SliderOffsetPlusCount = 5;
    /// After a longer gap, in frames, a staged repeat starts again.
    static constexpr int RepeatInputFrameMax = 10;

    /// The step of all sliders.
    static int& SliderOffset();
    /// The stage of all staged repeats.
    static int& RepeatValueIndex();
    /// The frames since the last staged step.
    static int& RepeatInputFrame();

    GUIOptionMenu();
    GUIOptionMenu(const GUIOptionMenu&) = delete;
    GUIOptionMenu& operator=(const GUIOptionMenu&) = delete;
    /// Destroys this menu's own rows, if `Term` has not.
    virtual ~GUIOptionMenu();

    // These take effect at the next `Init`.

    /// The gap between rows.
    void SetItemOffset(float height) { _ItemOffset = height; }
    float GetItemOffset() const { return _ItemOffset; }
    /// Makes the values of all rows wrap around.
    void SetEnableLoop(bool enable) { _EnableLoop = enable; }
    bool GetEnableLoop() const { return _EnableLoop; }

    virtual void OpenMenu();
    void CloseMenu();
    void Term();
    bool IsOpen() const;

    void SetInput(InputEvent inputEvent) { _InputEvent = inputEvent; }
    void Calc();

    /// The input that the last `Calc` handled.
    InputEvent GetInputEvent() const { return _InputEventCurrent; }
    /// The id of the row that the last `Calc` confirmed, `ID_Back` after Cancel, otherwise -1.
    int GetFixID() const { return _FixID; }
    int GetFIxID() const { return _FixID; }
    /// -1 without a cursor.
    int GetSelectID() const;
    /// The main value of the row under the cursor; 0 without one.
    int GetValue() const { return GetCursorValue(Column::Main); }
    /// Whether a direction or an arrow has ever changed a value of this menu.
    bool GetValueChanged() const;

    /// Without sound; -1 takes the cursor off.
    void SetCursor(int cursor);
    /// Without sound. An unknown id is logged and the cursor stays.
    void SetCursorFromID(int itemID);

protected:
    using Column = ValueColumn;

    /// Gives the menu a new manager, which also becomes the shared one.
    void Init(std::unique_ptr<GUIMenuManagerBase> manager, engine::Node& rootObject);
    /// Applies `SetEnableLoop` to the values of that many rows.
    void SetMenuItemLoop(int rows);
    /// This menu's own; only after `Init`.
    GUIMenuManagerBase& GetManager() const;
    void SetChangeColorValues(int id, Column column, std::vector<int> values);
    /// 0 without a cursor or without that value.
    int GetCursorValue(Column column) const;

    /// The first row with that id, or -1.
    virtual int GetIndexFromId(int itemID) const = 0;
    /// Null when the row has no such value.
    virtual ValueInfoBase* GetValueInfo(int row, Column column) const = 0;
    /// A direction or an arrow has changed a value, which is about to be shown.
    virtual void OnValueStepped(int /*row*/, Column /*column*/) {}

private:
    GUIMenuManagerBase& SharedManager() const;
    ValueInfoBase* GetCursorInfo(Column column) const;
    void SetEvent();
    void FixCursorRow();
    void SetValue(Column column, bool plus);
    void OnValueChange(int row, Column column, int value);

    std::unique_ptr<GUIMenuManagerBase> _MenuManager;
    InputEvent _InputEvent = InputEvent::None;
    InputEvent _InputEventCurrent = InputEvent::None;
    int _FixID = -1;
    float _ItemOffset = 30;
    bool _EnableLoop = false;

    bool _IsSelectSlider = false;
    StepAccelerator<InputEvent> _SliderSpeed{InputEvent::None, SliderOffsetPlusCount};
};

}  // namespace QX_Framework

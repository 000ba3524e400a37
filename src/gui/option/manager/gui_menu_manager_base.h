#pragma once

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "gui/frame/scroll_manager.h"
#include "gui/option/gui_option_menu.h"
#include "gui/option/manager/menu_animation_controller.h"
#include "gui/option/row/item_info.h"

namespace QX_Framework {

/// The rows behind an option menu: it owns them and their cursor, scrolls the list, repeats a held arrow, and tells the
/// menu what pointers ask for. Rows are counted from 0 in display order.
class GUIMenuManagerBase : public engine::Tracked {
public:
    /// A held arrow steps at once, again after both counts together, and from then on at the interval. In frames.
    static constexpr int RepeatStayCount = 30;
    static constexpr int RepeatIntervalCount = 6;

    struct Callbacks {
        /// A row or an arrow was pressed, which means this input.
        std::function<void(GUIOptionMenu::InputEvent)> input;
        /// A pointer has set a widget to this number.
        std::function<void(int row, ValueColumn, int value)> valueChange;
        /// The held arrow was let go.
        std::function<void()> buttonUp;
    };

    virtual ~GUIMenuManagerBase();

    /// `itemOffset` is the gap between rows.
    void Init(engine::Node& rootObject, float itemOffset, Callbacks callbacks);
    /// Destroys the rows and makes room for that many new ones, which are then added in order.
    void ResetItems(int itemLength);
    void Term();
    void Calc();

    void OpenMenu();
    void CloseMenu();
    bool IsOpen() const { return _IsOpen; }

    void SetCursor(int cursor, bool playSE);
    void UpCursor() { MoveCursor(AnimationController::InputEvent::Up); }
    void DownCursor() { MoveCursor(AnimationController::InputEvent::Down); }
    void Fix() { _AnimationController.SetInput(AnimationController::InputEvent::Fix); }
    void Cancel() { _AnimationController.SetInput(AnimationController::InputEvent::Cancel); }
    int GetCursor() const { return _AnimationController.GetCursor(); }
    int GetSelectID() const { return _AnimationController.GetSelectID(); }
    bool IsChangeCursor() const { return _AnimationController.IsChangeCursor(); }

    /// Shows a number; `NoValue` leaves the widget as it is.
    void SetValue(int index, ValueColumn column, int value);
    /// Notes that a value of the cursor's row was stepped, and presses its arrow.
    void ShowStep(ValueColumn column, bool plus);
    bool GetValueChanged() const { return _IsValueChanged; }
    int GetItemCount() const { return static_cast<int>(_MenuItems.size()); }
    GUIMenuItemBase& GetItem(int index) const { return *_MenuItems.at(static_cast<std::size_t>(index)); }

protected:
    using Kind = MenuAnimationController::Kind;

    /// `typeCount` is the number of buttons in a row.
    explicit GUIMenuManagerBase(int typeCount) : _TypeCount(typeCount) {}

    engine::Node& GetMenuRootObject() const { return *_MenuRootObject; }
    /// Takes over a row that has been given its values.
    void AddItem(GUIMenuItemBase& item, int id);
    /// Whether letting go of one of these slots ends the repeat of the other.
    virtual bool EndsRepeat(int releasedSlot, int heldSlot) const { return releasedSlot == heldSlot; }
    int RowOf(int slot) const { return _AnimationController.RowOf(slot); }

private:
    void DestroyItems();
    void SetOpen(bool open);
    void MoveCursor(AnimationController::InputEvent direction);
    void ShowCursor();
    void FollowCursor();
    void ReportChangedValues();

    void PointAt(int row);
    bool IsRepeatArrow(int slot) const;
    void OnButtonClick(int slot);
    void OnButtonFix(int slot);
    void OnButtonDown(int slot);
    void OnButtonUp(int slot);
    void EndRepeat();
    void OnSliderEditBegan();
    void SetEdittingValue(bool editing);
    void SkipControlOnEdittingValue();

    MenuAnimationController _AnimationController;
    int _TypeCount;
    Callbacks _Callbacks;
    engine::Handle<engine::Node> _MenuRootObject;
    engine::Handle<ScrollManager> _ScrollManager;
    std::vector<engine::Handle<GUIMenuItemBase>> _MenuItems;
    float _ItemOffset = 0;
    int _FollowedRow = -1;

    bool _IsOpen = false;
    bool _IsValueChanged = false;
    bool _IsEdittingValue = false;  // a slider is dragged or an arrow held
    bool _SkipCallback = false;
    /// A pad may move the cursor before the change is reported, so each remembers its row.
    std::set<std::pair<int, ValueColumn>> _ChangedValuesOnGui;
    int _RepeatSlot = -1;  // the held arrow
    int _RepeatCount = 0;
};

}  // namespace QX_Framework

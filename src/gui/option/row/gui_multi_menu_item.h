#pragma once

#include "gui/button/gui_event_trigger.h"
#include "gui/option/row/item_info.h"

namespace QX_Framework {

/// The component of a row with a main and a sub value. The one under the pointer is highlighted alone.
class GUIMultiMenuItem : public GUIMenuItemBase {
public:
    enum class SelectValue { None, MainValue, SubValue };

    static constexpr int SkipTimeMax = 2;

    struct Parts {
        Caption caption;
        ItemInfo::Parts value1;
        engine::Handle<engine::Image> backImageLong;
        ItemInfo::Parts value2;
        // The pointer areas, each on a node above its value's widgets.
        engine::Handle<GUIEventTrigger> item1EventTrigger;
        engine::Handle<GUIEventTrigger> item2EventTrigger;
    };

    explicit GUIMultiMenuItem(const Parts& parts);

    /// Either value may be null.
    void Init(const std::string& label, const ValueInfoBase* value1, const ValueInfoBase* value2);
    ItemLongInfo& GetValue1() { return _ItemInfo1; }
    ItemInfo& GetValue2() { return _ItemInfo2; }
    /// Puts another sub value in place, as enabled and as selected as the old one was.
    void ChangeSubValue(const ValueInfoBase& info, int defaultValue);
    /// A disabled sub value is hidden.
    void SetEnableSubValue(bool enable);
    bool GetEnableSubValue() const { return _Enable; }
    bool GetSelectedMainValue() const { return _SelectValue == SelectValue::MainValue; }

    ItemInfo* GetItemInfo(ValueColumn column) override;
    bool IsValueEnabled(ValueColumn column) const override { return column == ValueColumn::Main || _Enable; }
    void Calc() override;
    void SetSelect(bool selected) override { ShowSelection(selected, selected); }
    void ShowSelection(bool main, bool sub);
    void SkipPointerEnter() override;

    void SetSelectMainItem();
    void SetSelectSubItem();
    void ExitBackImage() { _SelectValue = SelectValue::None; }

private:
    void WatchArea(GUIEventTrigger& area, const ItemInfo& value, void (GUIMultiMenuItem::*onEnter)());

    ItemLongInfo _ItemInfo1;
    ItemInfo _ItemInfo2;
    engine::Handle<GUIEventTrigger> _Item1EventTrigger;
    engine::Handle<GUIEventTrigger> _Item2EventTrigger;
    bool _Enable = true;
    bool _IsSubSelected = false;
    bool _SkipPointerEnter = false;
    int _SkipTime = 0;
    SelectValue _SelectValue = SelectValue::None;
};

}  // namespace QX_Framework

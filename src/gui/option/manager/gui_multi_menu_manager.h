#pragma once

#include "gui/option/gui_multi_menu.h"
#include "gui/option/manager/gui_menu_manager_base.h"

namespace QX_Framework {

/// The rows of a `GUIMultiMenu`.
class GUIMultiMenuManager : public GUIMenuManagerBase {
public:
    explicit GUIMultiMenuManager(engine::Template<GUIMultiMenuItem> itemTemplate)
        : GUIMenuManagerBase(static_cast<int>(Kind::NextSubValue) + 1), _MenuItemTemplate(std::move(itemTemplate)) {}

    void AddMenuItem(const GUIMultiMenu::InfoItemMulti& info, int defaultValue1, int defaultValue2);
    /// Switches a row's sub value on or off.
    void SetEnableValue(int index, bool enable);
    void ChangeRightValueInfo(int index, const ValueInfoBase& rightValueInfo, int rightDefaultValue);

private:
    bool EndsRepeat(int releasedSlot, int heldSlot) const override { return RowOf(releasedSlot) == RowOf(heldSlot); }
    GUIMultiMenuItem& Row(int index) const { return static_cast<GUIMultiMenuItem&>(GetItem(index)); }

    engine::Template<GUIMultiMenuItem> _MenuItemTemplate;
};

}  // namespace QX_Framework

#include "gui/option/manager/gui_multi_menu_manager.h"

namespace QX_Framework {

void GUIMultiMenuManager::AddMenuItem(const GUIMultiMenu::InfoItemMulti& info, int defaultValue1, int defaultValue2) {
    GUIMultiMenuItem& item = _MenuItemTemplate(GetMenuRootObject());
    item.GetValue1().SetDefaultValue(defaultValue1);
    item.GetValue2().SetDefaultValue(defaultValue2);
    item.Init(info.titleLabel, info.value1.get(), info.value2.get());
    AddItem(item, info.itemID);
}

void GUIMultiMenuManager::SetEnableValue(int index, bool enable) {
    GUIMultiMenuItem& item = Row(index);
    const bool underCursor = index == GetCursor();
    item.SetEnableSubValue(enable);
    item.ShowSelection(underCursor, underCursor && !item.GetSelectedMainValue());
}

void GUIMultiMenuManager::ChangeRightValueInfo(int index, const ValueInfoBase& rightValueInfo, int rightDefaultValue) {
    Row(index).ChangeSubValue(rightValueInfo, rightDefaultValue);
}

}  // namespace QX_Framework

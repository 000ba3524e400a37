#include "gui/option/manager/gui_single_menu_manager.h"

namespace QX_Framework {

void GUISingleMenuManager::AddMenuItem(int id, const std::string& label, const ValueInfoBase& value, int defaultValue) {
    GUISingleMenuItem& item = _MenuItemTemplate(GetMenuRootObject());
    item.GetValue().SetDefaultValue(defaultValue);
    item.Init(label, value);
    AddItem(item, id);
}

}  // namespace QX_Framework

#include "gui/option/row/gui_single_menu_item.h"

namespace QX_Framework {

void GUISingleMenuItem::Init(const std::string& label, const ValueInfoBase& item) {
    SetCaption(label, item.GetType() != ValueInfoBase::InfoType::None);
    _ItemInfo.SetInfo(&item);
    SetSelect(false);
}

}  // namespace QX_Framework

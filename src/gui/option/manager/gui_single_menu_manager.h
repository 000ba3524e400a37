#pragma once

#include "gui/option/manager/gui_menu_manager_base.h"
#include "gui/option/row/gui_single_menu_item.h"

namespace QX_Framework {

/// The rows of a `GUISingleMenu`.
class GUISingleMenuManager : public GUIMenuManagerBase {
public:
    explicit GUISingleMenuManager(engine::Template<GUISingleMenuItem> itemTemplate)
        : GUIMenuManagerBase(static_cast<int>(Kind::NextValue) + 1), _MenuItemTemplate(std::move(itemTemplate)) {}

    void AddMenuItem(int id, const std::string& label, const ValueInfoBase& value, int defaultValue);

private:
    engine::Template<GUISingleMenuItem> _MenuItemTemplate;
};

}  // namespace QX_Framework

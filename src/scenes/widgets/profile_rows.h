#pragma once

#include "framework/namespaces.h"
#include "gui/slots/profile_setting_items.h"

namespace QX_Application::scenes {

// The rows of a `GUIProfileSettingMenu`. Each fills its parent, and the whole row opens its field or list.

ProfileSettingNameItem& ProfileNameRow(engine::Node& parent);
ProfileSettingCountryItem& ProfileCountryRow(engine::Node& parent);

}  // namespace QX_Application::scenes

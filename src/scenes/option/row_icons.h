#pragma once

#include <string_view>

#include "framework/namespaces.h"

namespace QX_Application::scenes {

/// The icon of `art/ui/` for the row of the OPTION menu or the settings list with that caption; empty for other rows.
std::string_view FindRowIcon(std::string_view caption);

}  // namespace QX_Application::scenes

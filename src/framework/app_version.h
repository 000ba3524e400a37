#pragma once

#include <string_view>

#include "framework/namespaces.h"

namespace QX_Application {

struct AppVersion {
    static constexpr std::string_view VersionCode = "Ver.01.1.0";
};

}  // namespace QX_Application

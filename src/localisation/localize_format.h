#pragma once

#include <string_view>

namespace QX_Framework {

/// One text in the six languages, in the order of `LocalizeManagerBase::Language`.
struct LocalizeFormat {
    std::string_view ja;
    std::string_view en;
    std::string_view fr;
    std::string_view it;
    std::string_view ge;
    std::string_view sp;
};

}  // namespace QX_Framework

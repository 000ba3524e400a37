#include "framework/class_registry.h"

#include "engine/base/fatal_error.h"

namespace QX_Framework {

void ClassRegistry::ThrowMissing(std::string_view shortName) {
    throw engine::FatalError("This build lacks the class " + FullName(shortName) + ".");
}

}  // namespace QX_Framework

#pragma once

#include "engine/base/run_local.h"

namespace QX_Framework {

/// The start-up's hook for a platform whose plug-ins need preparing. The desktop has none.
class PlatformPluginManager {
public:
    static PlatformPluginManager& Instance() { return engine::RunLocal<PlatformPluginManager>(); }
    virtual ~PlatformPluginManager() = default;

    virtual void Initialize() {}
};

}  // namespace QX_Framework

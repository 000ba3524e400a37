#pragma once

#include <string>

#include "online/network_manager.h"

namespace QX_Framework {

class ClassRegistry;

/// The information that `AndroidNetworkManager` needs: which adapter to create.
class AndroidNetworkInfomation : public NetworkInfomationBase {
public:
    struct PluginClass {
        /// The module adds the namespace.
        std::string name;
        /// Holds the class as a `GooglePlayGameServicesWrapperBase`.
        const ClassRegistry& module;
    };

    virtual PluginClass GetPluginWrapperClassName() const = 0;
};

}  // namespace QX_Framework

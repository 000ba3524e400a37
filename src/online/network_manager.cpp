/*
 * Remembers the first manager constructed for singleton to return.
 */
#include "online/network_manager.h"

#include "engine/base/run_local.h"

namespace QX_Framework {
namespace {

engine::Handle<NetworkManager>& ManagerInUse() {
    return engine::RunLocal<engine::Handle<NetworkManager>>();
}

}  // namespace

NetworkManager* NetworkManager::singleton() {
    return ManagerInUse().Get();
}

NetworkManager::NetworkManager() {
    // A later manager takes the place only when the earlier one is gone.
    if (!ManagerInUse()) ManagerInUse() = *this;
}

}  // namespace QX_Framework

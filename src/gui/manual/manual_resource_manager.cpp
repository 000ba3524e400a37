/*
 * Queues load requests and moves each finished template into a pool, from which pages are fetched
 * by name.
 */
#include "gui/manual/manual_resource_manager.h"

#include "engine/base/fatal_error.h"

namespace QX_Framework {

void ManualResourceManager::Release() {
    _ResourcePool.clear();
    engine::UnloadUnusedAssets();
}

void ManualResourceManager::Calc() {
    // Only the front is tested, so a finished request waits behind an unfinished one and the order
    // holds.
    while (!_RequestList.empty() && _RequestList.front()._Request.IsDone()) {
        _ResourcePool[_RequestList.front()._Name] = _RequestList.front()._Request.GetAsset();
        _RequestList.pop_front();
    }
}

void ManualResourceManager::LoadAsync(const std::string& name) {
    if (!_ResourcePool.contains(name)) _RequestList.push_back({name, engine::LoadResourceAsync<ManualPageBase>(name)});
}

const ManualResourceManager::Asset& ManualResourceManager::GetResource(const std::string& name) const {
    const auto found = _ResourcePool.find(name);
    // A load that yielded an empty template is also in the pool, and is reported here as missing.
    if (found == _ResourcePool.end() || !found->second) throw engine::FatalError("The manual has no page " + name);
    return found->second;
}

}  // namespace QX_Framework

/*
 * Makes the first save store constructed reachable from everywhere until it is destroyed; a store
 * built in the meantime does not take its place afterwards.
 */
#include "framework/save/save_data_manager.h"

#include "engine/base/run_local.h"

namespace QX_Framework {
namespace {

SaveDataManager*& StoreInUse() {
    return engine::RunLocal<SaveDataManager*>();
}

}  // namespace

SaveDataManager* SaveDataManager::singleton() {
    return StoreInUse();
}

SaveDataManager::SaveDataManager() {
    if (!StoreInUse()) StoreInUse() = this;
}

SaveDataManager::~SaveDataManager() {
    if (StoreInUse() == this) StoreInUse() = nullptr;
}

}  // namespace QX_Framework

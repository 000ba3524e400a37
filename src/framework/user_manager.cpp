/*
 * Gives each local user and game pad the same number, from 0 to 3, and passes the frame on to the
 * users; before Init no user exists, so none is enabled.
 */
#include "framework/user_manager.h"

#include "engine/base/run_local.h"

namespace QX_Framework {

UserManager& UserManager::Instance() {
    return engine::RunLocal<UserManager>();
}

void UserManager::Init() {
    for (int id = 0; id < static_cast<int>(UserNum); ++id) {
        _GamePads[id].Init(id);
        _Users[id].emplace().Init(id);
    }
}

void UserManager::Calc() {
    for (auto& user : _Users) {
        if (user) user->Calc();
    }
}

bool UserManager::IsEnableUser(UserId id) const {
    const auto index = static_cast<std::size_t>(id);
    return index < UserNum && _Users[index] && _Users[index]->IsEnableUser();
}

}  // namespace QX_Framework

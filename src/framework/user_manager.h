#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace QX_Framework {

/// One local user. There are no accounts on this platform, so every user is enabled.
class UserInfomation {
public:
    virtual ~UserInfomation() = default;

    virtual void Init(int id) { _JoystickId = id; }
    virtual void Calc() {}
    virtual bool IsEnableUser() const { return true; }
    int GetJoystickId() const { return _JoystickId; }

private:
    int _JoystickId = -1;
};

struct UserGamePad {
    int _PadId = 0;  // the value of a `PadID`

    void Init(int id) { _PadId = id; }
};

/// The four local users. The start-up waits for the first before it loads the settings.
class UserManager {
public:
    enum class UserId { User1, User2, User3, User4, Num };

    static UserManager& Instance();
    virtual ~UserManager() = default;

    virtual void Init();
    virtual void Calc();
    bool IsEnableUser(UserId id) const;

private:
    static constexpr auto UserNum = static_cast<std::size_t>(UserId::Num);

    std::array<std::optional<UserInfomation>, UserNum> _Users;
    std::array<UserGamePad, UserNum> _GamePads;
};

}  // namespace QX_Framework

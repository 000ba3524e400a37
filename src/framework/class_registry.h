#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace QX_Framework {

/// The application's classes that the framework creates from a name in its parameters.
class ClassRegistry {
public:
    template <class Base>
    using Constructor = std::function<std::unique_ptr<Base>()>;

    static std::string FullName(std::string_view shortName) { return std::string("QX_Application.").append(shortName); }

    /// Replaces an earlier class of that name.
    template <class Base>
    void Register(std::string_view shortName, Constructor<Base> constructor) {
        _Constructors[FullName(shortName)] = std::move(constructor);
    }
    template <class Base, class Derived>
    void Register(std::string_view shortName) {
        Register<Base>(shortName, [] { return std::make_unique<Derived>(); });
    }

    /// Empty when no class of that name was registered as a `Base`.
    template <class Base>
    std::unique_ptr<Base> Create(std::string_view shortName) const {
        const auto found = _Constructors.find(FullName(shortName));
        if (found == _Constructors.end()) return nullptr;
        const auto* constructor = std::any_cast<Constructor<Base>>(&found->second);
        return constructor ? (*constructor)() : nullptr;
    }

    /// For a class without which the application cannot run.
    template <class Base>
    std::unique_ptr<Base> CreateRequired(std::string_view shortName) const {
        auto object = Create<Base>(shortName);
        if (!object) ThrowMissing(shortName);
        return object;
    }

private:
    [[noreturn]] static void ThrowMissing(std::string_view shortName);

    std::map<std::string, std::any> _Constructors;
};

}  // namespace QX_Framework

#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/scenes.h"

namespace engine {

namespace detail {
void RegisterResource(std::string name, std::any resource);
const std::any* FindResource(std::string_view name);
}  // namespace detail

/// Packages a template under a name. Give `T` as those who load it will ask for it.
template <class T>
void RegisterResource(std::string name, Template<T> resource) {
    detail::RegisterResource(std::move(name), std::move(resource));
}

/// Empty when no template of that type has the name.
template <class T>
Template<T> LoadResource(std::string_view name) {
    const auto* found = std::any_cast<Template<T>>(detail::FindResource(name));
    return found != nullptr ? *found : Template<T>();
}

template <class T>
class ResourceRequest {
public:
    explicit ResourceRequest(std::string name) : _Name(std::move(name)) {}

    bool IsDone() const { return _Operation.IsDone(); }
    /// Empty until done, and when there is no such resource.
    Template<T> GetAsset() const { return IsDone() ? LoadResource<T>(_Name) : Template<T>(); }

private:
    std::string _Name;
    AsyncOperation _Operation = AsyncOperation::EndingNextFrame();
};

template <class T>
ResourceRequest<T> LoadResourceAsync(std::string name) {
    return ResourceRequest<T>(std::move(name));
}

}  // namespace engine

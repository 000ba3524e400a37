/*
 * Keeps named values in one `RunLocal` map. A later value replaces an earlier one of the same
 * name; an unknown name gives null, which `std::any_cast` passes on.
 */
#include "engine/scene/resources.h"

#include <map>

#include "engine/base/run_local.h"

namespace engine {
namespace {

struct Resources : std::map<std::string, std::any, std::less<>> {};

}  // namespace

void detail::RegisterResource(std::string name, std::any resource) {
    RunLocal<Resources>().insert_or_assign(std::move(name), std::move(resource));
}

const std::any* detail::FindResource(std::string_view name) {
    const auto& resources = RunLocal<Resources>();
    const auto found = resources.find(name);
    return found != resources.end() ? &found->second : nullptr;
}

}  // namespace engine

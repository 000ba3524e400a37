#include "engine/render/material.h"

namespace engine {

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    const auto found = _Keywords.find(keyword);
    if (enabled && found == _Keywords.end()) _Keywords.emplace(keyword);
    if (!enabled && found != _Keywords.end()) _Keywords.erase(found);
}

void Material::SetFloat(std::string_view name, float value) {
    _Parameters.insert_or_assign(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
    const auto found = _Parameters.find(name);
    return found != _Parameters.end() ? found->second : 0;
}

}  // namespace engine

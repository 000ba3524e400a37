#pragma once

#include <utility>

#include "engine/render/texture.h"
#include "flow/scene_entry.h"

// Entries for first scenes that have no flow of their own. This release builds no scene with them.

namespace QX_Application {

struct SceneEntryPoint : SceneEntry {
    SceneEntryPoint(FlowID flowID, engine::Sprite sprite) : SceneEntry(flowID), entryPointSprite(std::move(sprite)) {}

    const engine::Sprite entryPointSprite;
};

struct SceneStartMenu : SceneEntry {
    using SceneEntry::SceneEntry;
};

}  // namespace QX_Application

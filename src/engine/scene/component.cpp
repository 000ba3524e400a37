/*
 * Decides whether a component runs; destroying it stops it at once, while its removal waits in the
 * tree's list.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_tree.h"

namespace engine {

bool Component::IsLive() const {
    return _ComponentEnabled && !_ComponentDoomed && _Node->_ActiveInHierarchy;
}

void Component::Destroy() {
    if (std::exchange(_ComponentDoomed, true)) return;
    _Node->_Tree._DoomedComponents.emplace_back(*this);
}

}  // namespace engine

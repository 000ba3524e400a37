/*
 * Reads the present screen in two ways: as graphics with the clip and opacity around them, and as
 * a walk over the active nodes. Each call gathers afresh, so a result describes the moment of the
 * call and its pointers should not be kept across frames.
 */
#include "support/senses/sight.h"

#include "engine/scene/scenes.h"

namespace test {
namespace {

constexpr float FaintestOpacity = 0.05F;

void GatherActive(engine::Node& node, std::vector<engine::Node*>& nodes) {
    // An inactive node ends the walk here, and its children are not visited.
    if (!node.IsActiveInHierarchy()) return;
    nodes.push_back(&node);
    for (const auto& child : node.GetChildren()) GatherActive(*child, nodes);
}

}  // namespace

engine::Rect Shown::Bounds() const {
    const engine::Node& node = graphic->GetNode();
    engine::Text* text = AsText();
    // A text is measured by its laid-out extent, which may be larger or smaller than its node.
    return node.GetWorldTransform().Bounds(text != nullptr ? text->GetTextRect() : node.GetRect());
}

bool Shown::HasLook() const {
    if (const engine::Text* text = AsText(); text != nullptr && text->GetText().empty()) return false;
    return Opacity() >= FaintestOpacity && !Bounds().IsEmpty();
}

std::vector<Shown> AllGraphics() {
    std::vector<Shown> all;
    engine::ForEachGraphic([&](engine::Graphic& graphic, const engine::Surroundings& around) {
        all.push_back({&graphic, around});
    });
    return all;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Shown& shown : AllGraphics()) {
        if (const engine::Text* text = shown.AsText(); text != nullptr && shown.IsVisible()) {
            texts.push_back(text->GetText());
        }
    }
    return texts;
}

std::vector<engine::Node*> ActiveNodes() {
    std::vector<engine::Node*> nodes;
    // Persistent nodes come first, so a search for the first match prefers them to the scene's.
    GatherActive(engine::GetPersistentRoot(), nodes);
    GatherActive(engine::GetSceneRoot(), nodes);
    return nodes;
}

std::vector<engine::Node*> FindNodes(std::string_view name) {
    auto nodes = ActiveNodes();
    std::erase_if(nodes, [&](const engine::Node* node) { return node->GetName() != name; });
    return nodes;
}

}  // namespace test

/*
 * Works out what a finger could hit on the current screen. `AllTargets` lists the visible areas of
 * the graphics that take the pointer, and `ReachableControls` looks in each for a point that no
 * later entry covers. The list must run from back to front, because only later entries count as
 * lying above. A graphic without a handler yields no control but still hides what is behind it.
 */
#include "journeys/random/controls.h"

#include <algorithm>

#include "engine/ui/pointer_handler.h"
#include "support/senses/sight.h"

namespace test {
namespace {

using engine::Node;

struct Target {
    const Node* node;
    engine::Rect area;
};

std::vector<Target> AllTargets() {
    std::vector<Target> targets;
    engine::ForEachGraphic([&](engine::Graphic& graphic, const engine::Surroundings& around) {
        if (!graphic.IsRaycastTarget() || !around.takesPointer) return;
        const Node& node = graphic.GetNode();
        // Clipping drops what is scrolled out of view, and cuts a half visible graphic down to the
        // part that can be touched.
        const engine::Rect area = node.GetWorldTransform().Bounds(graphic.GetHitRect()).Intersection(around.clip);
        if (!area.IsEmpty()) targets.push_back({&node, area});
    });
    return targets;
}

// Searches depth first, a node's own text before its children's, and skips inactive branches.
std::string FirstText(const Node& node) {
    if (!node.IsActiveInHierarchy()) return {};
    if (const auto* text = node.Get<engine::Text>(); text != nullptr && !text->GetText().empty())
        return text->GetText();
    for (const auto& child : node.GetChildren()) {
        if (std::string text = FirstText(*child); !text.empty()) return text;
    }
    return {};
}

// Child indices from the node up to the root: the third child of the root's first child gives
// "2.0.".
std::string PlaceOf(const Node& node) {
    std::string place;
    for (const Node* at = &node; at->GetParent() != nullptr; at = at->GetParent()) {
        const auto& siblings = at->GetParent()->GetChildren();
        place += std::to_string(std::ranges::find(siblings, at, &std::unique_ptr<Node>::get) - siblings.begin()) + '.';
    }
    return place;
}

}  // namespace

std::vector<Control> ReachableControls() {
    const std::vector<Target> targets = AllTargets();
    std::vector<Control> controls;
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        const auto* handler = target->node->GetInParents<engine::PointerHandler>();
        if (handler == nullptr) continue;
        // The middle of a row may lie under its values.
        for (const float along : {0.5F, 0.1F, 0.9F}) {
            // `along` moves both coordinates, so the spots lie on a diagonal: an area of 100 by 20
            // is tried at (50, 10), (10, 2) and (90, 18).
            const engine::Vec2 spot = target->area.min + target->area.Size() * along;
            const auto covers = [&](const Target& above) { return above.area.Contains(spot); };
            if (std::any_of(target + 1, targets.end(), covers)) continue;
            const Node& node = handler->GetNode();
            controls.push_back({node.GetName(), FirstText(node), PlaceOf(node), target->area, spot});
            break;
        }
    }
    return controls;
}

}  // namespace test

/*
 * Runs the steps of live components and ends what was destroyed. Most steps walk a flat list,
 * parents first, that `Refresh` gathers again only when `_Changed` is set. Destroying only queues
 * a node or component; `FreeDestroyed` then calls `OnDestroy` once for each component, empties the
 * handles and frees the objects. It must not run during a walk, whose lists hold plain pointers.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

std::size_t Count(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.GetChildren()) count += Count(*child);
    return count;
}

}  // namespace

// The order counts: `GetPersistentRoot` takes the first child and `GetSceneRoot` the last.
SceneTree::SceneTree() : _Root(*this, nullptr, "Root") {
    _Root.AddChild("Persistent");
    _Root.AddChild("Scene");
}

SceneTree::~SceneTree() = default;

// The root itself stays, to be filled again.
void SceneTree::DestroyContents(const Node& root) {
    for (const auto& component : root._Components) component->Destroy();
    for (const auto& child : root._Children) child->Destroy();
}

void SceneTree::ClearScene() {
    DestroyContents(GetSceneRoot());
    FreeDestroyed();
}

void SceneTree::Clear() {
    // What survives scene loads ends while the scene is whole, because its owners may still tidy up there.
    DestroyContents(GetPersistentRoot());
    // Ends without freeing; the lists keep their entries until `ClearScene` frees both groups
    // together.
    EndDestroyed();
    ClearScene();
}

void SceneTree::SetWindowSize(Vec2 pixels) {
    if (std::exchange(_WindowSize, pixels) != pixels) _Root.Invalidate();
}

std::size_t SceneTree::CountNodes() const {
    return Count(_Root);
}

const std::vector<Canvas*>& SceneTree::GetCanvases() {
    Refresh();
    return _Canvases;
}

void SceneTree::Refresh() {
    if (!std::exchange(_Changed, false)) return;
    _Components.clear();
    _Canvases.clear();
    Gather(_Root);
}

void SceneTree::Gather(const Node& node) {
    if (!node._ActiveInHierarchy) return;
    for (const auto& component : node._Components) _Components.push_back(component.get());
    if (Canvas* canvas = node._IsCanvas ? node.Get<Canvas>() : nullptr) {
        // Goes behind canvases of equal order, so the later one in the tree is drawn on top:
        // orders 0, 5 and then 0 give 0, 0, 5.
        _Canvases.insert(std::ranges::upper_bound(_Canvases, canvas->GetOrder(), {}, &Canvas::GetOrder), canvas);
    }
    for (const auto& child : node._Children) Gather(*child);
}

// A step may change the tree and ask for a hit test, which gathers the components anew; so a copy is walked.
template <class Step>
void SceneTree::ForEachStarted(Step step) {
    Refresh();
    // `_Walked` is shared with `StartNewComponents` and `LayOut`, so none of these walks may begin
    // inside another.
    _Walked = _Components;
    for (Component* component : _Walked) {
        // Asked just before each call, since an earlier step may have disabled or destroyed this
        // component.
        if (component->_ComponentStarted && component->IsLive()) step(*component);
    }
}

void SceneTree::StartNewComponents() {
    // A `Start` may add or activate more components, so passes repeat until one starts nothing. It
    // would not end if each `Start` added another component.
    for (bool startedAny = true; std::exchange(startedAny, false);) {
        Refresh();
        _Walked = _Components;
        for (Component* component : _Walked) {
            if (component->_ComponentStarted || !component->IsLive()) continue;
            component->_ComponentStarted = startedAny = true;
            component->Start();
        }
    }
}

void SceneTree::FeedInput() {
    ForEachStarted([](Component& component) { component.FeedInput(); });
}

void SceneTree::Update() {
    ForEachStarted([](Component& component) { component.Update(); });
}

void SceneTree::PassGui() {
    ForEachStarted([](Component& component) { component.OnGui(); });
}

void SceneTree::Animate() {
    ForEachStarted([](Component& component) { component.Animate(); });
}

void SceneTree::LayOut() {
    Refresh();
    _Walked = _Components;
    // Parents are gathered before their children, so the reverse order lays out children first.
    // Components that have not started are laid out too.
    for (Component* component : _Walked | std::views::reverse) {
        if (component->IsLive()) component->LayOut();
    }
}

void SceneTree::ReportPause(bool paused) {
    Refresh();
    // Walks its own copy and not `_Walked`. Liveness is asked twice because the focus handler may
    // stop the component.
    for (Component* component : std::vector(_Components)) {
        if (component->IsLive()) component->OnApplicationFocus(!paused);
        if (component->IsLive()) component->OnApplicationPause(paused);
    }
}

void SceneTree::End(Component& component) {
    if (!std::exchange(component._ComponentEnded, true)) component.OnDestroy();
}

// Here and below, by index: a component may add to any of these lists as it ends.
void SceneTree::EndSubtree(Node& node) {
    for (std::size_t i = 0; i < node._Components.size(); ++i) End(*node._Components[i]);
    for (std::size_t i = 0; i < node._Children.size(); ++i) EndSubtree(*node._Children[i]);
}

void SceneTree::EndDestroyed() {
    std::size_t node = 0;
    std::size_t component = 0;
    // `OnDestroy` may destroy more, so this goes on until both lists are used up, taking waiting
    // nodes before each component.
    while (node < _DoomedNodes.size() || component < _DoomedComponents.size()) {
        if (node < _DoomedNodes.size()) {
            if (Node* doomed = _DoomedNodes[node++].Get()) EndSubtree(*doomed);
        } else if (Component* doomed = _DoomedComponents[component++].Get()) {
            End(*doomed);
        }
    }
}

void SceneTree::ExpireSubtree(Node& node) {
    node.Expire();
    for (const auto& component : node._Components) component->Expire();
    for (const auto& child : node._Children) ExpireSubtree(*child);
}

void SceneTree::FreeDestroyed() {
    // Destructors may queue more, which the next pass takes.
    while (!_DoomedNodes.empty() || !_DoomedComponents.empty()) {
        EndDestroyed();

        // Every handle is empty before the first destructor runs.
        std::vector<std::unique_ptr<Node>> nodes;
        // The list is moved out first, so that later additions go to a fresh one. If a parent and
        // then its child were queued, expiring the parent's subtree empties the child's handle,
        // and the child is skipped and freed with the parent.
        for (const auto& node : std::exchange(_DoomedNodes, {})) {
            if (node) ExpireSubtree(*nodes.emplace_back(node->Detach()));
        }
        // Declared after `nodes`, so at the end of the pass these are freed first.
        std::vector<std::unique_ptr<Component>> components;
        for (const auto& component : std::exchange(_DoomedComponents, {})) {
            if (!component) continue;
            auto& siblings = component->_Node->_Components;
            const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            components.emplace_back(std::move(*place))->Expire();
            siblings.erase(place);
            _Changed = true;
        }
    }
}

}  // namespace engine

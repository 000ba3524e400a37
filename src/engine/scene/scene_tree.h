#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Canvas;

/// Owns every node and runs the steps of their components. Only the engine uses it.
class SceneTree {
public:
    SceneTree();
    ~SceneTree();

    Node& GetPersistentRoot() const { return *_Root._Children.front(); }
    Node& GetSceneRoot() const { return *_Root._Children.back(); }
    /// Ends everything in the scene at once.
    void ClearScene();
    /// Ends everything.
    void Clear();

    void SetWindowSize(Vec2 pixels);
    Vec2 GetWindowSize() const { return _WindowSize; }

    void FeedInput();
    void StartNewComponents();
    void Update();
    void PassGui();
    void Animate();
    void LayOut();
    void ReportPause(bool paused);
    void FreeDestroyed();

    /// The canvases under active nodes, from back to front.
    const std::vector<Canvas*>& GetCanvases();
    std::size_t CountNodes() const;

private:
    friend class Component;
    friend class Node;

    void Refresh();
    void Gather(const Node& node);
    void DestroyContents(const Node& root);
    void EndDestroyed();
    template <class Step>
    void ForEachStarted(Step step);
    static void End(Component& component);
    static void EndSubtree(Node& node);
    static void ExpireSubtree(Node& node);

    Vec2 _WindowSize{1};
    bool _Changed = true;
    // Nothing is freed while these are walked, so they can hold plain pointers.
    std::vector<Component*> _Components;
    std::vector<Component*> _Walked;
    std::vector<Canvas*> _Canvases;
    std::vector<Handle<Node>> _DoomedNodes;
    std::vector<Handle<Component>> _DoomedComponents;
    Node _Root;
};

}  // namespace engine

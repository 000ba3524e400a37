#pragma once

#include "engine/base/handle.h"

namespace engine {

class Graphic;
class Node;

/// Behaviour or look attached to a node. Made by `Node::Add`, owned by that node.
///
/// A component is live while it is enabled and its node and all above it are active; only then is it started, stepped
/// and drawn. The constructor cannot reach the node yet; `Awake` can.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *_Node; }
    void SetEnabled(bool enabled) { _ComponentEnabled = enabled; }
    bool IsEnabled() const { return _ComponentEnabled; }
    bool IsLive() const;
    /// Stops the component at once and removes it at the end of the frame.
    void Destroy();

    virtual Graphic* AsGraphic() { return nullptr; }

protected:
    /// As soon as the component is on its node, live or not.
    virtual void Awake() {}
    /// Once, when first live: before its first `Update` and before it is first drawn.
    virtual void Start() {}
    /// Every frame, parents before children.
    virtual void Update() {}
    /// Every frame, after all updates.
    virtual void OnGui() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    /// Before the component goes; all that goes in the same frame is still whole.
    virtual void OnDestroy() {}

    // The steps of the engine's own components.

    /// After the devices are read and before the frame's touches are fixed.
    virtual void FeedInput() {}
    virtual void Animate() {}
    /// Children before parents.
    virtual void LayOut() {}

private:
    friend class Node;
    friend class SceneTree;

    Node* _Node = nullptr;
    bool _ComponentEnabled = true;
    bool _ComponentStarted = false;
    bool _ComponentDoomed = false;
    bool _ComponentEnded = false;
};

}  // namespace engine

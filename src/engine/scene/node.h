#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {

class SceneTree;

/// Points of a rectangle as fractions of its size.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5F, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5F}, Center{0.5F, 0.5F}, Right{1, 0.5F};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5F, 0}, BottomRight{1, 0};
}  // namespace anchor

/// A display object: a rectangle in its parent, which owns its children and its components.
///
/// Local coordinates are layout units with the origin at the node's pivot. World coordinates are the window's pixels,
/// the same in which touches arrive. A new node fills its parent, with the pivot at the centre. Later children are
/// drawn over earlier ones.
class Node final : public Tracked {
public:
    using Children = std::vector<std::unique_ptr<Node>>;

    Node(SceneTree& tree, Node* parent, std::string name);
    ~Node();

    const std::string& GetName() const { return _Name; }
    void SetName(std::string name) { _Name = std::move(name); }

    // The tree

    Node& AddChild(std::string name);
    Node* GetParent() const { return _Parent; }
    /// Includes children that were destroyed in this frame.
    const Children& GetChildren() const { return _Children; }
    /// The first node of that name below this one, at any depth.
    Node* Find(std::string_view name) const;
    /// Whether this is `other` or lies below it.
    bool IsWithin(const Node& other) const;
    /// Makes this the last child of `parent`, keeping its local placement.
    void SetParent(Node& parent);
    void BringToFront();

    /// Hides and stops the subtree at once and frees it at the end of the frame; until then handles to it still read.
    void Destroy();
    bool IsDestroyed() const { return _Doomed; }

    Node& SetActive(bool active);
    bool IsActive() const { return _Active; }
    bool IsActiveInHierarchy() const { return _ActiveInHierarchy; }

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return _Components; }

    /// The first component of that type on this node, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _Components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->_ComponentDoomed) return found;
        }
        return nullptr;
    }

    /// Like `Get`, on this node and all below it, active or not.
    template <class T>
    T* GetInChildren() const {
        if (auto* found = Get<T>()) return found;
        for (const auto& child : _Children) {
            if (auto* found = child->_Doomed ? nullptr : child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// Like `Get`, on this node and all above it.
    template <class T>
    T* GetInParents() const {
        if (auto* found = Get<T>()) return found;
        return _Parent != nullptr ? _Parent->GetInParents<T>() : nullptr;
    }

    // Placement. The setters return the node, so that a template can chain them.

    /// A fixed size; the node's own `anchor` point (its new pivot) lies `position` away from the parent's.
    Node& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent, less the margins.
    Node& Stretch(const Edges& margins = {});
    /// The parent's width less the margins, and a fixed height; `anchorY` and `y` as in `Place`.
    Node& StretchAcross(float anchorY, float y, float height, float left = 0, float right = 0);
    /// The parent's height less the margins, and a fixed width; `anchorX` and `x` as in `Place`.
    Node& StretchDown(float anchorX, float x, float width, float bottom = 0, float top = 0);
    /// Fills the parent while turned by a multiple of 90 degrees: at a quarter turn width and height change places.
    /// This is the root of a screen in a display direction; what is anchored in it is upright and meets the edges.
    Node& FillTurned(float degrees);

    /// Keeps the height and the place across, and puts the top edge that far below the parent's.
    Node& HangFromTop(float distance);

    /// The parent's points, as fractions, that the node's lower-left and upper-right corners follow.
    Node& SetAnchors(Vec2 min, Vec2 max);
    /// The point of the node that its position names and about which it turns and scales.
    Node& SetPivot(Vec2 pivot);
    /// The pivot's distance from its anchor.
    Node& SetPosition(Vec2 position);
    Vec2 GetPosition() const { return _Position; }
    /// The pivot in the parent's local coordinates; equal to the position when anchored at the parent's pivot.
    Node& SetLocalPosition(Vec2 position);
    Vec2 GetLocalPosition() const;
    Node& SetWorldPosition(Vec2 pixels);
    Vec2 GetWorldPosition() const { return GetWorldTransform().origin; }
    /// A side that is set no longer stretches with the parent.
    Node& SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }
    Node& SetWidth(float width);
    Node& SetHeight(float height);
    Vec2 GetSize() const { return GetRect().Size(); }
    /// Degrees, counter-clockwise.
    Node& SetRotation(float degrees);
    float GetRotation() const { return _Rotation; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale(Vec2(scale)); }
    Vec2 GetScale() const { return _Scale; }

    /// The node's rectangle in its own local coordinates.
    const Rect& GetRect() const;
    const Transform& GetWorldTransform() const;
    /// The upright rectangle of pixels that the node covers.
    Rect GetWorldRect() const { return GetWorldTransform().Bounds(GetRect()); }
    Vec2 LocalToWorld(Vec2 local) const { return GetWorldTransform().Point(local); }
    Vec2 WorldToLocal(Vec2 pixels) const { return GetWorldTransform().Inverse().Point(pixels); }

    // The subtree as a group

    /// Multiplies the opacity of all below; clamped to 0..1.
    Node& SetOpacity(float opacity);
    float GetOpacity() const { return _Opacity; }
    /// When false, pointers pass through the whole subtree.
    Node& SetTakesPointer(bool takes);
    bool TakesPointer() const { return _TakesPointer; }
    /// Shows, and lets pointers hit, only what lies inside the node's rectangle.
    Node& SetClips(bool clips);
    bool Clips() const { return _Clips; }
    bool IsCanvas() const { return _IsCanvas; }

private:
    friend class Canvas;
    friend class Component;
    friend class SceneTree;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void Invalidate();
    void Resolve() const;
    bool IsOutermostCanvas() const;
    Vec2 GetAnchorPoint() const;
    Node& SetSide(int axis, float length);
    template <class T>
    Node& Change(T& field, const T& value);

    SceneTree& _Tree;
    Node* _Parent;
    std::string _Name;
    Children _Children;
    std::vector<std::unique_ptr<Component>> _Components;

    Vec2 _AnchorMin{0};
    Vec2 _AnchorMax{1};
    Vec2 _Pivot{0.5F};
    Vec2 _Position{0};
    Vec2 _SizeBeyondAnchors{0};
    Vec2 _Scale{1};
    float _Rotation = 0;
    float _Opacity = 1;

    bool _SidesSwapped = false;
    bool _IsCanvas = false;
    bool _TakesPointer = true;
    bool _Clips = false;
    bool _Active = true;
    bool _ActiveInHierarchy = true;
    bool _Doomed = false;

    // When a node is stale, so is everything below it.
    mutable bool _Stale = true;
    mutable Rect _Rect;
    mutable Transform _World;
};

/// Builds a subtree as the last child of `parent` and gives its component; `Template<Node>` gives the node itself.
template <class T>
using Template = std::function<T&(Node& parent)>;

}  // namespace engine

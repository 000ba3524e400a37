/*
 * Keeps the node tree and works out where each node lies. The placement setters write through
 * `Change`, which marks the node and all below it stale; `Resolve` computes the rectangle and
 * world transform only when one is asked for, parents first. Activity is instead pushed down at
 * once by `RefreshActive`, so reading it costs nothing. Attaching, detaching and changes of
 * activity set the tree's `_Changed`, which makes `SceneTree` gather its lists anew.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas.h"

namespace engine {

Node::Node(SceneTree& tree, Node* parent, std::string name)
    : _Tree(tree),
      _Parent(parent),
      _Name(std::move(name)),
      _ActiveInHierarchy(parent == nullptr || parent->_ActiveInHierarchy) {}

Node::~Node() = default;

// Need not set `_Changed`: a new node has no components yet, and `Attach` sets it when one comes.
Node& Node::AddChild(std::string name) {
    return *_Children.emplace_back(std::make_unique<Node>(_Tree, this, std::move(name)));
}

// Searches depth first: a match deep below the first child wins over the second child itself.
// Destroyed children are passed over with all below them.
Node* Node::Find(std::string_view name) const {
    for (const auto& child : _Children) {
        if (child->_Doomed) continue;
        if (child->_Name == name) return child.get();
        if (Node* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& other) const {
    return this == &other || (_Parent != nullptr && _Parent->IsWithin(other));
}

void Node::SetParent(Node& parent) {
    // A node put below itself would cut a loop off from the tree. This also stops the root, which
    // has no parent to detach from.
    if (parent.IsWithin(*this)) return;
    auto self = Detach();
    _Parent = &parent;
    parent._Children.push_back(std::move(self));
    // Reads the new parent's activity, so `_Parent` must be set by now.
    RefreshActive();
    Invalidate();
}

void Node::BringToFront() {
    SetParent(*_Parent);
}

// The caller must keep the result, or the node dies here with its subtree. `_Parent` still names
// the old parent afterwards.
std::unique_ptr<Node> Node::Detach() {
    const auto place = std::ranges::find(_Parent->_Children, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    _Parent->_Children.erase(place);
    _Tree._Changed = true;
    return self;
}

void Node::Destroy() {
    if (std::exchange(_Doomed, true)) return;
    _Tree._DoomedNodes.emplace_back(*this);
    // Comes after `_Doomed` is set, which it reads. Nodes below become inactive but are not
    // themselves marked as doomed.
    RefreshActive();
}

Node& Node::SetActive(bool active) {
    _Active = active;
    RefreshActive();
    return *this;
}

void Node::RefreshActive() {
    const bool active = _Active && !_Doomed && (_Parent == nullptr || _Parent->_ActiveInHierarchy);
    // Nodes below depend on this one only through this value, so if it stays the same the walk can
    // end here.
    if (std::exchange(_ActiveInHierarchy, active) == active) return;
    _Tree._Changed = true;
    for (const auto& child : _Children) child->RefreshActive();
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *_Components.emplace_back(std::move(component));
    added._Node = this;
    _Tree._Changed = true;
    // Last, because `Awake` may use the node or add more components; `added` stays valid when the
    // vector grows, as it refers to the object and not to its slot.
    added.Awake();
}

// Setting a value that is already there leaves the layout fresh, so callers may repeat a setter
// every frame at little cost.
template <class T>
Node& Node::Change(T& field, const T& value) {
    if (field != value) {
        field = value;
        Invalidate();
    }
    return *this;
}

// With anchor {1, 1} and position {-10, -10}, the node's top right corner lies 10 units in from
// the parent's on both axes.
Node& Node::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    return SetAnchors(anchor, anchor).SetPivot(anchor).SetPosition(position).Change(_SizeBeyondAnchors, size);
}

// In a parent 100 wide, margins of 10 left and 30 right give a width of 100 - 40 = 60 and a centre
// at (10 - 30) / 2 = -10, so the node spans -40 to 20 within -50 to 50.
Node& Node::Stretch(const Edges& margins) {
    const Vec2 before(margins.left, margins.bottom);
    const Vec2 after(margins.right, margins.top);
    SetAnchors(Vec2(0), Vec2(1)).SetPivot(anchor::Center).SetPosition((before - after) * 0.5F);
    return Change(_SizeBeyondAnchors, -(before + after));
}

Node& Node::StretchAcross(float anchorY, float y, float height, float left, float right) {
    SetAnchors({0, anchorY}, {1, anchorY}).SetPivot({0.5F, anchorY}).SetPosition({(left - right) / 2, y});
    return Change(_SizeBeyondAnchors, Vec2(-(left + right), height));
}

Node& Node::StretchDown(float anchorX, float x, float width, float bottom, float top) {
    SetAnchors({anchorX, 0}, {anchorX, 1}).SetPivot({anchorX, 0.5F}).SetPosition({x, (bottom - top) / 2});
    return Change(_SizeBeyondAnchors, Vec2(width, -(bottom + top)));
}

Node& Node::FillTurned(float degrees) {
    // Compared with 0 rather than 1, since -90 degrees gives a remainder of -1.
    return Stretch().SetRotation(degrees).Change(_SidesSwapped, std::lround(degrees / 90) % 2 != 0);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    return Change(_AnchorMin, min).Change(_AnchorMax, max);
}

Node& Node::SetPivot(Vec2 pivot) {
    return Change(_Pivot, pivot);
}

Node& Node::SetPosition(Vec2 position) {
    return Change(_Position, position);
}

Vec2 Node::GetAnchorPoint() const {
    if (_Parent == nullptr) return Vec2(0);
    const Rect& parent = _Parent->GetRect();
    return parent.min + parent.Size() * (_AnchorMin + (_AnchorMax - _AnchorMin) * _Pivot);
}

Node& Node::SetLocalPosition(Vec2 position) {
    return SetPosition(position - GetAnchorPoint());
}

Vec2 Node::GetLocalPosition() const {
    return GetAnchorPoint() + _Position;
}

Node& Node::SetWorldPosition(Vec2 pixels) {
    return SetLocalPosition(_Parent->WorldToLocal(pixels));
}

Node& Node::SetWidth(float width) {
    return SetSide(0, width);
}

Node& Node::SetHeight(float height) {
    return SetSide(1, height);
}

Node& Node::SetSide(int axis, float length) {
    // Both anchors close up on the point the pivot already follows, so the node stays in place:
    // anchors 0 and 1 with pivot 0.5 both become 0.5. Worked out first, as the changes overwrite
    // its inputs.
    const float anchor = _AnchorMin[axis] + (_AnchorMax[axis] - _AnchorMin[axis]) * _Pivot[axis];
    return Change(_AnchorMin[axis], anchor).Change(_AnchorMax[axis], anchor).Change(_SizeBeyondAnchors[axis], length);
}

Node& Node::HangFromTop(float distance) {
    // Read before the anchors change, because a stretched height depends on them. With height 40,
    // pivot 0.5 and distance 10, the position becomes -10 - 20 = -30 and the top edge lies at -10.
    const float height = GetSize().y;
    Change(_AnchorMin.y, 1.0F).Change(_AnchorMax.y, 1.0F).Change(_SizeBeyondAnchors.y, height);
    return Change(_Position.y, -distance - height * (1 - _Pivot.y));
}

Node& Node::SetRotation(float degrees) {
    return Change(_Rotation, degrees);
}

Node& Node::SetScale(Vec2 scale) {
    return Change(_Scale, scale);
}

const Rect& Node::GetRect() const {
    if (_Stale) Resolve();
    return _Rect;
}

const Transform& Node::GetWorldTransform() const {
    if (_Stale) Resolve();
    return _World;
}

void Node::Invalidate() {
    // Whatever lies below a stale node is stale already, so the walk can end here.
    if (std::exchange(_Stale, true)) return;
    for (const auto& child : _Children) child->Invalidate();
}

bool Node::IsOutermostCanvas() const {
    if (!_IsCanvas) return false;
    for (const Node* above = _Parent; above != nullptr; above = above->_Parent) {
        if (above->_IsCanvas) return false;
    }
    return true;
}

void Node::Resolve() const {
    _Stale = false;
    if (_Parent == nullptr) return;

    // Asked for in every case, so that no fresh node ever lies below a stale one.
    const Vec2 parentSize = _Parent->GetSize();
    // The outermost canvas follows the window and ignores its own placement. At a scale of 2, a
    // window of 800 by 600 gives a rectangle of 400 by 300 units, centred on pixel (400, 300).
    if (IsOutermostCanvas()) {
        const Vec2 window = _Tree.GetWindowSize();
        const float scale = Canvas::PixelsPerUnit(window);
        _Rect = {window / scale * -0.5F, window / scale * 0.5F};
        _World = Transform::From(window * 0.5F, 0, Vec2(scale));
        return;
    }
    const Vec2 room = _SidesSwapped ? Vec2(parentSize.y, parentSize.x) : parentSize;
    const Vec2 size = room * (_AnchorMax - _AnchorMin) + _SizeBeyondAnchors;
    _Rect = {-size * _Pivot, size * (Vec2(1) - _Pivot)};
    // The parent's `_World` can be read directly because `GetSize` above has already resolved it.
    _World = _Parent->_World * Transform::From(GetLocalPosition(), _Rotation, _Scale);
}

Node& Node::SetOpacity(float opacity) {
    _Opacity = std::clamp(opacity, 0.0F, 1.0F);
    return *this;
}

Node& Node::SetTakesPointer(bool takes) {
    _TakesPointer = takes;
    return *this;
}

Node& Node::SetClips(bool clips) {
    _Clips = clips;
    return *this;
}

}  // namespace engine

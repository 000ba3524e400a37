#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// Scrolls its content up and down by drag, with inertia, and by the mouse wheel. Its node is the viewport: it clips,
/// and catches the pointers that miss the content's own controls.
class ScrollView : public PointerHandler {
public:
    /// A child of the viewport, as wide as it and hanging from its top. Give it a height or a `VerticalLayout`.
    Node& GetContent() const { return *_Content; }
    float GetViewportHeight() const { return GetNode().GetSize().y; }

    /// How far the content has moved up. It is brought within bounds when the frame is laid out.
    void SetOffset(float offset);
    float GetOffset() const { return _Content->GetPosition().y; }
    float GetMaxOffset() const;
    /// 1 at the top, 0 at the bottom.
    void SetNormalizedPosition(float position) { SetOffset((1 - position) * GetMaxOffset()); }
    float GetNormalizedPosition() const;

    /// Whether pointers can move the content.
    void SetDraggable(bool draggable);
    /// A node that the view anchors within its parent to show the visible part, and hides when all is visible.
    void SetThumb(Node& thumb) { _Thumb = thumb; }

    bool TakesPresses() const override { return false; }
    bool TakesDrag(const PointerEvent& event) const override;
    bool TakesWheel() const override { return CanMove(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void Awake() override;
    void Animate() override;
    void LayOut() override;

private:
    bool CanMove() const { return _Draggable && GetMaxOffset() > 0; }
    void MoveBy(float distance);

    Handle<Node> _Content;
    Handle<Node> _Thumb;
    std::optional<int> _DraggingPointer;
    float _Velocity = 0;
    bool _Draggable = true;
};

}  // namespace engine

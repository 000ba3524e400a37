#include "engine/ui/vertical_layout.h"

namespace engine {

void VerticalLayout::Arrange() {
    float height = _Top;
    float gap = 0;
    for (const auto& child : GetNode().GetChildren()) {
        if (!child->IsActive() || child->IsDestroyed()) continue;
        height += std::exchange(gap, _Spacing);
        height += child->HangFromTop(height).GetSize().y;
    }
    GetNode().SetHeight(height + _Bottom);
}

}  // namespace engine

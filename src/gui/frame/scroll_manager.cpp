#include "gui/frame/scroll_manager.h"

#include <utility>

#include "engine/ui/vertical_layout.h"

namespace QX_Framework {

void ScrollManager::Init(float offset, float itemLength) {
    _Index = -1;
    _ItemHeight = itemLength;
    _Space = offset;
    if (auto* layout = _ScrollRect.GetContent().Get<engine::VerticalLayout>()) layout->SetSpacing(offset);
}

void ScrollManager::SetScroll(int index) {
    const int previous = std::exchange(_Index, index);
    const float top = (_ItemHeight + _Space) * static_cast<float>(index);
    const float offsetAtBottom = top + _ItemHeight - _ScrollRect.GetViewportHeight();
    // A list that has just been built starts from -1, in a view that the list before it may have left scrolled.
    const bool up = index < previous || (previous < 0 && index >= 0);
    if (up && _ScrollRect.GetOffset() > top) _ScrollRect.SetOffset(top);
    if (index > previous && _ScrollRect.GetOffset() <= offsetAtBottom) _ScrollRect.SetOffset(offsetAtBottom);
}

}  // namespace QX_Framework

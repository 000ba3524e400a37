#pragma once

#include "engine/controls/scroll_view.h"

namespace QX_Framework {

/// Keeps the selected row of a list in view. It sits on the scroll view's content, under which the rows are built.
class ScrollManager : public engine::Component {
public:
    explicit ScrollManager(engine::ScrollView& scrollRect) : _ScrollRect(scrollRect) {}

    /// `offset` is the space between two rows, `itemLength` a row's height.
    void Init(float offset, float itemLength);
    void SetEnableScroll(bool enable) { _ScrollRect.SetDraggable(enable); }
    void SetScroll(int index);

private:
    engine::ScrollView& _ScrollRect;
    float _ItemHeight = 0;
    float _Space = 0;
    int _Index = -1;
};

}  // namespace QX_Framework

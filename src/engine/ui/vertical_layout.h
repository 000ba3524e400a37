#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Stacks the active children of its node from the top and makes the node as high as the stack.
/// A child brings its own height and its place across; give the node itself its pivot at the top.
class VerticalLayout : public Component {
public:
    explicit VerticalLayout(float spacing = 0, float top = 0, float bottom = 0)
        : _Spacing(spacing), _Top(top), _Bottom(bottom) {}

    void SetSpacing(float spacing) { _Spacing = spacing; }
    /// Every frame does this; call it to read the places sooner.
    void Arrange();

protected:
    void LayOut() override { Arrange(); }

private:
    float _Spacing;
    float _Top;
    float _Bottom;
};

}  // namespace engine

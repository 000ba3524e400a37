#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// A whole number, set by pressing and dragging from left to right. Disable the component to lock it.
class Slider : public PointerHandler {
public:
    struct Parts {
        /// The stretch from the least value to the greatest.
        Node& track;
        /// A child of the track; the slider anchors it from the track's left end to the value, at the track's height.
        Node& fill;
        /// A child of the track with a fixed size; the slider anchors it at the value.
        Node& handle;
    };

    explicit Slider(const Parts& parts);

    /// The value follows into the range, without a report.
    void SetRange(int min, int max);
    int GetMinValue() const { return _Min; }
    int GetMaxValue() const { return _Max; }
    /// Clamps, and reports the value if it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    int GetValue() const { return _Value; }
    void SetOnValueChanged(std::function<void(int)> changed) { _OnValueChanged = std::move(changed); }

    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    bool TakesDrag(const PointerEvent& /*event*/) const override { return true; }

private:
    void Follow(const PointerEvent& event);

    Handle<Node> _Track;
    Handle<Node> _Fill;
    Handle<Node> _Handle;
    std::function<void(int)> _OnValueChanged;
    int _Min = 0;
    int _Max = 1;
    int _Value = 0;
};

}  // namespace engine

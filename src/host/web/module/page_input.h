#pragma once

#include <vector>

#include <wpe/wpe.h>

#include "engine/host/web_browser.h"

namespace host {

/// Hands fingers, the mouse and its wheel to a page, and measures the pinch of two fingers.
class PageInput {
public:
    explicit PageInput(wpe_view_backend* backend) : _Backend(backend) {}

    /// Gives the factor by which this has spread two fingers; 1 for anything but a pinch.
    float Point(const engine::PagePointer& pointer);
    void Scroll(engine::IVec2 position, engine::Vec2 notches) const;

private:
    void PointMouse(const engine::PagePointer& pointer);
    void PointFinger(const engine::PagePointer& pointer);
    /// The distance between exactly two fingers; otherwise 0.
    float GetSpread() const;

    wpe_view_backend* _Backend;
    std::vector<wpe_input_touch_event_raw> _Fingers;
    bool _ButtonDown = false;
};

}  // namespace host

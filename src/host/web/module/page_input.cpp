/*
 * Translates the engine's pointer and wheel input into WPE events and dispatches them to the view
 * backend. The mouse needs only a remembered button state, while fingers are kept in a list,
 * because each touch event carries all touches that are down. The same list gives the distance
 * between two fingers, which is compared before and after each event to measure a pinch.
 */
#include "host/web/module/page_input.h"

#include <algorithm>
#include <cmath>

#include <glib.h>

namespace host {
namespace {

using Phase = engine::PagePointer::Phase;

constexpr std::uint32_t LeftButton = 1;
constexpr double PixelsPerNotch = 60;

std::uint32_t Milliseconds() {
    return static_cast<std::uint32_t>(g_get_monotonic_time() / G_TIME_SPAN_MILLISECOND);
}

}  // namespace

float PageInput::Point(const engine::PagePointer& pointer) {
    // Two fingers going from 100 to 150 pixels apart give 1.5. When a second finger lands or
    // lifts, one of the two distances is 0, so the result is 1 and the zoom does not jump.
    const float before = GetSpread();
    pointer.isMouse ? PointMouse(pointer) : PointFinger(pointer);
    const float after = GetSpread();
    return before > 0 && after > 0 ? after / before : 1;
}

void PageInput::PointMouse(const engine::PagePointer& pointer) {
    const bool moved = pointer.phase == Phase::Move;
    // A move does not say whether the button is held, so the last press or release is remembered
    // for it.
    if (!moved) _ButtonDown = pointer.phase == Phase::Down;
    wpe_input_pointer_event event{
        .type = moved ? wpe_input_pointer_event_type_motion : wpe_input_pointer_event_type_button,
        .time = Milliseconds(),
        .x = pointer.position.x,
        .y = pointer.position.y,
        .button = !moved || _ButtonDown ? LeftButton : 0,
        .state = _ButtonDown,
        .modifiers = _ButtonDown ? std::uint32_t{wpe_input_pointer_modifier_button1} : 0};
    wpe_view_backend_dispatch_pointer_event(_Backend, &event);
}

void PageInput::PointFinger(const engine::PagePointer& pointer) {
    auto finger = std::ranges::find(_Fingers, pointer.fingerId, &wpe_input_touch_event_raw::id);
    if (finger == _Fingers.end()) {
        // Only a press may add a finger; a move or release of an unknown one is dropped.
        if (pointer.phase != Phase::Down) return;
        finger = _Fingers.emplace(finger);
    }
    // The new position is stored even if no event is sent below, since the pinch is measured from
    // it.
    const auto type = pointer.phase == Phase::Down ? wpe_input_touch_event_type_down
                      : pointer.phase == Phase::Up ? wpe_input_touch_event_type_up
                                                   : wpe_input_touch_event_type_motion;
    *finger = {type, Milliseconds(), pointer.fingerId, pointer.position.x, pointer.position.y};

    // WebKit would take the moves of two fingers for one finger that jumps about, and scroll wildly.
    if (_Fingers.size() == 1 || pointer.phase != Phase::Move) {
        wpe_input_touch_event event{_Fingers.data(), _Fingers.size(), type, finger->id, finger->time, 0};
        wpe_view_backend_dispatch_touch_event(_Backend, &event);
    }
    // The finger goes only after the dispatch, because the event points into this list and must
    // still contain the lifted touch.
    if (pointer.phase == Phase::Up) _Fingers.erase(finger);
}

float PageInput::GetSpread() const {
    if (_Fingers.size() != 2) return 0;
    return static_cast<float>(std::hypot(_Fingers[0].x - _Fingers[1].x, _Fingers[0].y - _Fingers[1].y));
}

void PageInput::Scroll(engine::IVec2 position, engine::Vec2 notches) const {
    constexpr auto Smooth2d = static_cast<wpe_input_axis_event_type>(wpe_input_axis_event_type_motion_smooth |
                                                                     wpe_input_axis_event_type_mask_2d);
    // The horizontal direction is reversed and the vertical kept: notches of (1, 2) become -60 and
    // 120 pixels.
    wpe_input_axis_2d_event event{.base = {Smooth2d, Milliseconds(), position.x, position.y},
                                  .x_axis = -notches.x * PixelsPerNotch,
                                  .y_axis = notches.y * PixelsPerNotch};
    wpe_view_backend_dispatch_axis_event(_Backend, &event.base);
}

}  // namespace host

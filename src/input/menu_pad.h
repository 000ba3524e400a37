#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "input/input_wrapper.h"

/// Pad 1, as the menus read it.
namespace QX_Framework::menu_pad {

inline bool Pressed(PadButton button) {
    return InputWrapper::Instance().GetDown(PadID::Pad1, button);
}

/// With key repeat.
inline bool Pressed(PadAxis direction) {
    return InputWrapper::Instance().GetRepeatDirection(PadID::Pad1, direction);
}

/// Without key repeat.
inline bool PressedOnce(PadAxis direction) {
    return InputWrapper::Instance().GetDownDirection(PadID::Pad1, direction);
}

inline bool Held(PadButton button) {
    return InputWrapper::Instance().GetPress(PadID::Pad1, button);
}

inline bool Held(PadAxis direction) {
    return InputWrapper::Instance().GetPressDirection(PadID::Pad1, direction);
}

/// Either was pressed while the other is held.
inline bool PressedTogether(PadButton one, PadButton other) {
    return (Pressed(one) && Held(other)) || (Pressed(other) && Held(one));
}

/// The first event whose control was pressed.
template <class Event>
std::optional<Event> FirstOf(std::initializer_list<std::pair<bool, Event>> events) {
    for (const auto& [pressed, event] : events) {
        if (pressed) return event;
    }
    return std::nullopt;
}

/// For a menu that is one column.
template <class Event>
std::optional<Event> ReadColumn() {
    return FirstOf<Event>({{Pressed(PadAxis::Up), Event::Up},
                           {Pressed(PadAxis::Down), Event::Down},
                           {Pressed(PadButton::Submit), Event::Fix}});
}

/// For a menu that takes all four directions.
template <class Event>
std::optional<Event> ReadGrid() {
    return FirstOf<Event>({{Pressed(PadAxis::Up), Event::Up},
                           {Pressed(PadAxis::Down), Event::Down},
                           {Pressed(PadAxis::Left), Event::Left},
                           {Pressed(PadAxis::Right), Event::Right},
                           {Pressed(PadButton::Submit), Event::Fix}});
}

}  // namespace QX_Framework::menu_pad

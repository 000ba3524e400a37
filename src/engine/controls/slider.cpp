/*
 * Keeps a whole number within a range and mirrors it in the anchors of the fill and the handle.
 * Pointer input goes through Follow, which turns a place along the track into a value, and then
 * SetValue, which reports only a change.
 */
#include "engine/controls/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(const Parts& parts) : _Track(parts.track), _Fill(parts.fill), _Handle(parts.handle) {
    SetValueWithoutNotify(_Value);
}

void Slider::SetRange(int min, int max) {
    _Min = min;
    _Max = std::max(min, max);
    SetValueWithoutNotify(_Value);
}

void Slider::SetValue(int value) {
    const int before = _Value;
    SetValueWithoutNotify(value);
    if (_Value != before && _OnValueChanged) _OnValueChanged(_Value);
}

void Slider::SetValueWithoutNotify(int value) {
    _Value = std::clamp(value, _Min, _Max);
    // A range of a single value gives 0 rather than a division by zero.
    const float share = _Max > _Min ? static_cast<float>(_Value - _Min) / static_cast<float>(_Max - _Min) : 0;
    _Fill->SetAnchors({0, 0}, {share, 1});
    _Handle->SetAnchors({share, 0.5F}, {share, 0.5F});
}

void Slider::Follow(const PointerEvent& event) {
    const Rect& track = _Track->GetRect();
    if (track.IsEmpty()) return;
    const float share = std::clamp((_Track->WorldToLocal(event.position).x - track.min.x) / track.Size().x, 0.0F, 1.0F);
    // In a range of 0 to 10, a share of 0.26 rounds to 3.
    SetValue(_Min + static_cast<int>(std::lround(share * static_cast<float>(_Max - _Min))));
}

}  // namespace engine

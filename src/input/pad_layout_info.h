#pragma once

#include "engine/base/geometry.h"
#include "input/input_ids.h"

namespace QX_Framework {

/// Where the player has put the on-screen pad's controls in one display direction. A new one is the template's own
/// placement.
struct PadLayoutInfo {
    static constexpr float DefaultScale = 1;

    struct Button {
        engine::Vec2 _Position{0};  // from the control's default spot
        float _Scale = DefaultScale;

        /// Positions that differ only by rounding are equal.
        bool operator==(const Button& other) const {
            const engine::Vec2 apart = _Position - other._Position;
            return apart.x * apart.x + apart.y * apart.y < 1e-10F && _Scale == other._Scale;
        }
    };

    PerId<VirtualButtonID, Button> _Buttons{};

    bool operator==(const PadLayoutInfo&) const = default;

    static void Reset(PadLayoutInfo& layout) { layout = {}; }
    static void Copy(const PadLayoutInfo& src, PadLayoutInfo& dst) { dst = src; }
    static bool IsMatch(const PadLayoutInfo& a, const PadLayoutInfo& b) { return a == b; }
};

}  // namespace QX_Framework

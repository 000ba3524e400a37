#pragma once

#include <cstdint>

#include "framework/screen_wrapper.h"
#include "input/pad_layout_info.h"
#include "savedata/records/settings_record.h"

namespace QX_Application {

/// The on-screen pad.
struct VirtualPadConfigSaveData : SettingsRecord<VirtualPadConfigSaveData> {
    std::uint8_t _Transparent = 0;  // opacity, in spite of its name
    std::int16_t _StickType = 0;    // 0 analog, 1 digital
    PerId<DisplayDirection, PadLayoutInfo> _PadLayoutInfo{};
    std::int16_t _ObliqueInputSensitivity = 0;  // tenths of a degree
    std::int16_t _StickLengthMin = 0;           // thousandths of the stick's travel

    bool operator==(const VirtualPadConfigSaveData&) const = default;

    static VirtualPadConfigSaveData Reset() {
        VirtualPadConfigSaveData data;
        data._Transparent = 255;
        data._ObliqueInputSensitivity = 600;
        data._StickLengthMin = 500;
        return data;
    }

    PadLayoutInfo& GetPadLayoutInfo(DisplayDirection direction) { return _PadLayoutInfo[direction]; }
    const PadLayoutInfo& GetPadLayoutInfo(DisplayDirection direction) const { return _PadLayoutInfo[direction]; }
    void SetPadLayoutInfo(DisplayDirection direction, const PadLayoutInfo& layout) {
        _PadLayoutInfo[direction] = layout;
    }
    static void SetPadLayoutInfo(DisplayDirection direction, VirtualPadConfigSaveData& data,
                                 const PadLayoutInfo& layout) {
        data.SetPadLayoutInfo(direction, layout);
    }

    /// An angle or a play area that the settings page does not list stays.
    void Repair() { KeepWithin(_StickType, 0, 1, Reset()._StickType); }
};

}  // namespace QX_Application

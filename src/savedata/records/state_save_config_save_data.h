#pragma once

#include <algorithm>
#include <span>

#include "savedata/records/settings_record.h"

namespace QX_Application {

/// Says that a slot holds a save, so that the title can show it without reading the slot.
struct StateSaveConfigSaveData : SettingsRecord<StateSaveConfigSaveData> {
    bool _Enable = false;

    bool operator==(const StateSaveConfigSaveData&) const = default;

    static StateSaveConfigSaveData Reset() { return {}; }

    using SettingsRecord::IsMatch;
    static bool IsMatch(std::span<const StateSaveConfigSaveData> data1,
                        std::span<const StateSaveConfigSaveData> data2) {
        return std::ranges::equal(data1, data2);
    }
};

}  // namespace QX_Application

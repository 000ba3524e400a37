/*
 * Holds the four stored volume settings, makes full volume the default and replaces loaded values
 * that lie outside the percent range.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "savedata/records/settings_record.h"

namespace QX_Application {

/// Volumes in percent. The first scales the other three.
struct SoundConfigSaveData : SettingsRecord<SoundConfigSaveData> {
    static constexpr std::int16_t MaxVolume = 100;

    std::int16_t _ApplicationVolume = 0;
    std::int16_t _MorvaneVolume = 0;
    std::int16_t _MenuBGMVolume = 0;
    std::int16_t _MenuSEVolume = 0;

    bool operator==(const SoundConfigSaveData&) const = default;

    static SoundConfigSaveData Reset() { return {{}, MaxVolume, MaxVolume, MaxVolume, MaxVolume}; }

    // An out-of-range volume becomes 100, not the nearest limit: -5 and 130 both end as 100, while
    // 0 is valid and stays.
    void Repair() {
        for (std::int16_t* volume : {&_ApplicationVolume, &_MorvaneVolume, &_MenuBGMVolume, &_MenuSEVolume}) {
            KeepWithin<std::int16_t, int>(*volume, 0, MaxVolume, MaxVolume);
        }
    }
};

}  // namespace QX_Application

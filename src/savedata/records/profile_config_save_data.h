#pragma once

#include <cstdint>
#include <string>

#include "savedata/records/settings_record.h"

namespace QX_Application {

/// The registered player.
struct ProfileConfigSaveData : SettingsRecord<ProfileConfigSaveData> {
    std::string _Name;          // empty until registration
    std::int16_t _Country = 0;  // a `CountryIndex`

    bool operator==(const ProfileConfigSaveData&) const = default;

    static ProfileConfigSaveData Reset();

    void Repair();
};

}  // namespace QX_Application

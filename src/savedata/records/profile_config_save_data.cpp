/*
 * A new record takes its country from localisation, and `Repair` uses that same choice when the
 * stored number is no `CountryIndex`, leaving the name alone.
 */
#include "savedata/records/profile_config_save_data.h"

#include "localisation/localize_manager_base.h"

namespace QX_Application {

ProfileConfigSaveData ProfileConfigSaveData::Reset() {
    ProfileConfigSaveData data;
    data._Country = static_cast<std::int16_t>(LocalizeManagerBase::GetRankingCountryID());
    return data;
}

void ProfileConfigSaveData::Repair() {
    KeepWithin(_Country, 0, static_cast<int>(CountryIndex::Num) - 1, Reset()._Country);
}

}  // namespace QX_Application

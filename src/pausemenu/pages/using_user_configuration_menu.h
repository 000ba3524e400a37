#pragma once

#include "pausemenu/pages/settings_page.h"
#include "savedata/records/user_config_save_data.h"

namespace QX_Application {

/// Builds the page of the three yes-or-no user options.
class UsingUserConfigurationMenu {
public:
    static std::unique_ptr<GUISingleMenu> CreateUserConfiguration(const RowTemplate& itemTemplate,
                                                                  engine::Node& rootObject,
                                                                  const UserConfigSaveData& configurationData);
    static PageState<UserConfigSaveData> CalcurateUserConfiguration(const GUISingleMenu& userConfiguration,
                                                                    const UserConfigSaveData& userConfig, bool close);
    /// The quick-start mode is not on the page and stays that of `userConfig`.
    static UserConfigSaveData CreateDisplaySaveData(const GUISingleMenu& userConfiguration,
                                                    const UserConfigSaveData& userConfig);
    static UserConfigSaveData InitilizeDisplay(GUISingleMenu& configurationGui);

    static ValueLabels GetQuickStartValueTexts();
    static ValueLabels GetLongPressMenuOpenValueTexts();
    static ValueLabels GetOnlineRankingRegistrationValueTexts();
};

}  // namespace QX_Application

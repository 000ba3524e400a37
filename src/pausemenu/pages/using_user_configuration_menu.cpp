#include "pausemenu/pages/using_user_configuration_menu.h"

#include "localisation/text_ids.h"

namespace QX_Application {
namespace {

using Builder = UsingUserConfigurationMenu;
using User = UserConfigSaveData;
using ID = PauseMenuID;
using Row = PageRow<User>;
using T = TLocalizeText;

constexpr Row Rows[] = {
    Row::Field<&User::_QuickStart>(ID::QuickStart, [] { return MakeToggle(Builder::GetQuickStartValueTexts()); }),
    Row::Field<&User::_LongPressMenuOpen>(ID::LongPressPuaseOpen,
                                          [] { return MakeToggle(Builder::GetLongPressMenuOpenValueTexts()); }),
    Row::Field<&User::_OnlineRankingRegistration>(
        ID::OnlineRankingRistration, [] { return MakeToggle(Builder::GetOnlineRankingRegistrationValueTexts()); }),
    Row::Restore(ID::UserInitialize),
};
constexpr SettingsPage<User> Page(Rows);

}  // namespace

std::unique_ptr<GUISingleMenu> UsingUserConfigurationMenu::CreateUserConfiguration(const RowTemplate& itemTemplate,
                                                                                   engine::Node& rootObject,
                                                                                   const User& configurationData) {
    return Page.Create(itemTemplate, rootObject, configurationData);
}

PageState<User> UsingUserConfigurationMenu::CalcurateUserConfiguration(const GUISingleMenu& userConfiguration,
                                                                       const User& userConfig, bool close) {
    return Page.GetState(userConfiguration, CreateDisplaySaveData(userConfiguration, userConfig), userConfig, close);
}

User UsingUserConfigurationMenu::CreateDisplaySaveData(const GUISingleMenu& userConfiguration, const User& userConfig) {
    return Page.Read(userConfiguration, userConfig);
}

User UsingUserConfigurationMenu::InitilizeDisplay(GUISingleMenu& configurationGui) {
    return Page.Show(configurationGui, User::Reset());
}

ValueLabels UsingUserConfigurationMenu::GetQuickStartValueTexts() {
    return GetTexts({T::USetItem1_1, T::USetItem1_2});
}

ValueLabels UsingUserConfigurationMenu::GetLongPressMenuOpenValueTexts() {
    return GetTexts({T::USetItem2_1, T::USetItem2_2});
}

ValueLabels UsingUserConfigurationMenu::GetOnlineRankingRegistrationValueTexts() {
    return GetTexts({T::USetItem3_1, T::USetItem3_2});
}

}  // namespace QX_Application

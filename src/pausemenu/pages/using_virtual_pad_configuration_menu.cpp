#include "pausemenu/pages/using_virtual_pad_configuration_menu.h"

#include <limits>

#include "localisation/text_ids.h"

namespace QX_Application {
namespace {

using Builder = UsingVirtualPadConfigurationMenu;
using Pad = VirtualPadConfigSaveData;
using ID = PauseMenuID;
using Row = PageRow<Pad>;
using T = TLocalizeText;

constexpr Row Rows[] = {
    Row::Leave(ID::VirtualPadEdit),
    Row::Field<&Pad::_StickType>(ID::VirtualPadStickType, [] { return MakeList(Builder::GetStickTypeValueTexts()); }),
    Row::Field<&Pad::_Transparent>(ID::VirtualPadTransparent,
                                   [] { return MakeSlider(std::numeric_limits<std::uint8_t>::max()); }),
    {ID::VirtualPadStickAngle, [] { return MakeSlider(Builder::GetStickAngleValueTexts()); },
     [](const Pad& pad) { return PositionOf(Builder::StickAngles, pad._ObliqueInputSensitivity); },
     [](Pad& pad, int step) { pad._ObliqueInputSensitivity = Builder::ConvertGaugeValueToStickAngle(step); }},
    {ID::VirtualPadStickLengthMin, [] { return MakeSlider(Builder::GetStickLengthMinValueTexts()); },
     [](const Pad& pad) { return PositionOf(Builder::StickLengthMins, pad._StickLengthMin); },
     [](Pad& pad, int step) { pad._StickLengthMin = Builder::ConvertGaugeValueToStickLengthMin(step); }},
    Row::Restore(ID::VirtualPadInitialize),
};
constexpr SettingsPage<Pad> Page(Rows);

}  // namespace

std::unique_ptr<GUISingleMenu> UsingVirtualPadConfigurationMenu::CreateVirtualPadConfiguration(
    const RowTemplate& itemTemplate, engine::Node& rootObject, const Pad& configurationData) {
    return Page.Create(itemTemplate, rootObject, configurationData);
}

PageState<Pad> UsingVirtualPadConfigurationMenu::CalcurateVirtualPadConfiguration(
    const GUISingleMenu& virtualPadConfiguration, const Pad& virtualPadConfig, const Pad& editVirtualPadConfig,
    bool close) {
    const Pad shown = CreateDisplaySaveData(virtualPadConfiguration, editVirtualPadConfig);
    return Page.GetState(virtualPadConfiguration, shown, virtualPadConfig, close);
}

Pad UsingVirtualPadConfigurationMenu::CreateDisplaySaveData(const GUISingleMenu& virtualPadConfiguration,
                                                            const Pad& editVirtualPadConfig) {
    return Page.Read(virtualPadConfiguration, editVirtualPadConfig);
}

Pad UsingVirtualPadConfigurationMenu::InitilizeDisplay(GUISingleMenu& configurationGui) {
    return Page.Show(configurationGui, Pad::Reset());
}

ValueLabels UsingVirtualPadConfigurationMenu::GetStickTypeValueTexts() {
    return GetTexts({T::VirtualPadItem5_1, T::VirtualPadItem5_2});
}

ValueLabels UsingVirtualPadConfigurationMenu::GetStickAngleValueTexts() {
    return GetTextRange(T::VirtualPadItem6_1, T::VirtualPadItem6_6);
}

ValueLabels UsingVirtualPadConfigurationMenu::GetStickLengthMinValueTexts() {
    return GetTextRange(T::VirtualPadItem7_1, T::VirtualPadItem7_8);
}

}  // namespace QX_Application

#pragma once

#include <array>
#include <cstdint>

#include "pausemenu/pages/settings_page.h"
#include "savedata/records/virtual_pad_config_save_data.h"

namespace QX_Application {

/// Builds the page of the on-screen pad's settings. A stored angle or play area that it does not list shows as the
/// first one.
class UsingVirtualPadConfigurationMenu {
public:
    // What each step of the two labelled sliders stores.
    static constexpr std::array<std::int16_t, 6> StickAngles{550, 575, 600, 625, 650, 675};
    static constexpr std::array<std::int16_t, 8> StickLengthMins{0, 100, 200, 300, 400, 500, 600, 700};

    static std::unique_ptr<GUISingleMenu> CreateVirtualPadConfiguration(
        const RowTemplate& itemTemplate, engine::Node& rootObject, const VirtualPadConfigSaveData& configurationData);
    static PageState<VirtualPadConfigSaveData> CalcurateVirtualPadConfiguration(
        const GUISingleMenu& virtualPadConfiguration, const VirtualPadConfigSaveData& virtualPadConfig,
        const VirtualPadConfigSaveData& editVirtualPadConfig, bool close);
    /// The layouts come from the edit copy.
    static VirtualPadConfigSaveData CreateDisplaySaveData(const GUISingleMenu& virtualPadConfiguration,
                                                          const VirtualPadConfigSaveData& editVirtualPadConfig);
    /// The result has the default layouts too.
    static VirtualPadConfigSaveData InitilizeDisplay(GUISingleMenu& configurationGui);

    static ValueLabels GetStickTypeValueTexts();
    static ValueLabels GetStickAngleValueTexts();
    static ValueLabels GetStickLengthMinValueTexts();

    static std::int16_t ConvertGaugeValueToStickAngle(int step) { return ValueAt(StickAngles, step); }
    static std::int16_t ConvertGaugeValueToStickLengthMin(int step) { return ValueAt(StickLengthMins, step); }
};

}  // namespace QX_Application

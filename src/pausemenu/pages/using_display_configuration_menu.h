#pragma once

#include "pausemenu/pages/settings_page.h"
#include "savedata/records/display_config_save_data.h"

namespace QX_Application {

/// Builds the screen settings page and the screen filter page, which share one record.
class UsingDisplayConfigurationMenu {
public:
    enum class Mode { TopMenu, FilterMenu };

    /// The steps of a filter's slider.
    static constexpr int FilterDiv = 10;

    static std::unique_ptr<GUISingleMenu> CreateDisplayConfiguration(const RowTemplate& itemTemplate,
                                                                     engine::Node& rootObject,
                                                                     const DisplayConfigSaveData& configurationData,
                                                                     Mode mode, int cursorItemID);
    static PageState<DisplayConfigSaveData> CalcurateDisplayConfiguration(
        const GUISingleMenu& displayConfiguration, const DisplayConfigSaveData& displayConfig,
        const DisplayConfigSaveData& editDisplayConfig, Mode mode, bool close);
    /// What the page does not show comes from the edit copy for the screen page, and from the stored record for the
    /// filter page.
    static DisplayConfigSaveData CreateDisplaySaveData(const GUISingleMenu& displayConfiguration,
                                                       const DisplayConfigSaveData& displayConfig,
                                                       const DisplayConfigSaveData& editDisplayConfig, Mode mode);
    /// The screen page resets the whole record, the filter page only the filters.
    static DisplayConfigSaveData InitilizeDisplay(GUISingleMenu& configuration, Mode mode,
                                                  DisplayConfigSaveData displayConfig);
    /// Resets the direction alone, on the screen page.
    static DisplayConfigSaveData InitilizeRotate(GUISingleMenu& configuration, DisplayConfigSaveData displayConfig);

    /// The nearest step, the lower one of two that are as near. It can lie beyond `div`.
    static int ConvertFloatToIntSliderParam(float value, float min, float max, int div);
    static float ConvertIntSliderParamToFloat(int value, float min, float max, int div);

    static ValueLabels GetBackImageValueTexts();
    static ValueLabels GetFrameValueTexts();
    static ValueLabels GetOffScreenValueTexts();
    static ValueLabels GetDirectionValueTexts();
    static ValueLabels GetFilterValueTexts();
    static ValueLabels GetTextureFilterValueTexts();
};

}  // namespace QX_Application

#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "gui/option/gui_button_configuration.h"
#include "pausemenu/pages/page_state.h"
#include "savedata/records/button_config_save_data.h"

namespace QX_Application {

class AutoRapidManager;

/// Builds the page on which each player gives the pad's eight buttons a function and a rapid-fire speed.
class UsingButtonConfigurationMenu {
public:
    /// A function that can be assigned.
    struct ButtonInfo {
        MorvaneButton::ID _ID;
        int _TextLabel;
        bool _RappidEnable;
    };

    /// In the order of a row's list.
    static const std::array<ButtonInfo, 17> EmuraterBtnInfos;

    /// Opens on player 1.
    static std::unique_ptr<GUIButtonConfiguration> CreateButtonConfiguration(
        const engine::Template<GUIMultiMenuItem>& itemTemplate, engine::Node& rootObject,
        const ButtonConfigSaveData& record);
    /// Going to the other player counts as leaving the page.
    static PageState<ButtonConfigSaveData> CalcurateButtonConfiguration(
        const GUIButtonConfiguration& buttonConfiguration, const ButtonConfigSaveData& buttonConfig, bool close,
        const AutoRapidManager& autoRapidManager);
    /// Both players' rows, whichever are shown.
    static ButtonConfigSaveData CreateDisplaySaveData(const GUIButtonConfiguration& menu, ButtonConfigSaveData record,
                                                      const AutoRapidManager& rapidManager);
    /// Resets only the rows shown, though the result has the defaults of both players.
    static ButtonConfigSaveData InitilizeDisplay(GUIButtonConfiguration& menu);
    static GUIMultiMenu::InitializeInfos GetButtonConfigurationDefault(bool player1);

    /// Whether that player can both add a credit and start.
    static bool IsEnableKeyAssign(const ButtonConfigSaveData& record, bool player1);
    /// Whether the item is one of the sixteen rows that assign a function.
    static bool IsAssignmentRow(int itemID);
    /// `selectValue` is the value of such a row.
    static bool IsRappidEnableButton(int selectValue) { return ValueAt(EmuraterBtnInfos, selectValue)._RappidEnable; }

    static ValueLabels GetButtonValueTexts();
    static ValueLabels GetSliderValueTexts();
    /// For a function with automatic rapid fire, which cannot be off.
    static ValueLabels GetSliderValueTexts2();
    /// Empty for a speed that has no text.
    static std::string ConvertRapidSpeedToGaugeValue(int speed);
    static std::int16_t ConvertGaugeValueToRapidSpeed(bool autoRapid, int step);
};

}  // namespace QX_Application

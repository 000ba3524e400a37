#pragma once

#include <cstdint>

#include "pausemenu/pages/settings_page.h"
#include "savedata/records/game_config_save_data.h"

namespace QX_Application {

/// Builds the game settings page and its preference page, which share one record. Every game mode has the same pages.
class UsingGameConfigurationMenu {
public:
    enum class Mode { TopMenu, DetailSettingMenu };

    /// The record as the pages show it: a yes-or-no setting that is neither shows as no, any other setting that is out
    /// of range as its default.
    static GameConfigSaveData AsShown(GameConfigSaveData gameConfig);

    /// Shows the record `AsShown`.
    static std::unique_ptr<GUISingleMenu> CreateGameConfiguration(const RowTemplate& itemTemplate,
                                                                  engine::Node& rootObject,
                                                                  GameConfigSaveData configurationData, Mode mode,
                                                                  int selectCursor);
    static PageState<GameConfigSaveData> CalcurateGameConfiguration(const GUISingleMenu& gameConfiguration,
                                                                    const GameConfigSaveData& gameConfig,
                                                                    const GameConfigSaveData& editGameConfig, Mode mode,
                                                                    bool close);
    /// The other page's settings come from the edit copy.
    static GameConfigSaveData CreateDisplaySaveData(const GUISingleMenu& gameConfiguration,
                                                    const GameConfigSaveData& editGameConfig, Mode mode);
    /// The game settings page resets the preferences too.
    static GameConfigSaveData InitilizeDisplay(GUISingleMenu& gameConfiguration, Mode mode,
                                               GameConfigSaveData gameConfig, int gameMode);
    static GameConfigSaveData SetDisplay(GUISingleMenu& gameConfiguration, Mode mode, GameConfigSaveData gameConfig);

    static ValueLabels GetDifficultyValueTexts();
    static ValueLabels GetContinueValueTexts();
    static ValueLabels GetStoryModeValueTexts();
    static ValueLabels GetDemoSoundValueTexts();
    static ValueLabels GetPlayManualValueTexts();
    /// Every second from 0 m 1 s to 29 m 59 s.
    static ValueLabels GetPlayTimeValueTexts();
    static ValueLabels GetContinueTimeValueTexts() { return GetPlayTimeValueTexts(); }

    static std::vector<GUIOptionMenu::RepeatOffset> GetRepeatOffsets() { return {{1, 10}, {10, 0}}; }
    static std::vector<GUIOptionMenu::RepeatOffset> GetTimeRepeatOffsets() { return {{1, 10}, {10, 60}, {60, 0}}; }

    // The two packed BCD bytes of a time in seconds.
    static std::uint8_t ConverGuiToSoftdipMinutes(int idx);
    static std::uint8_t ConverGuiToSoftdipSeconds(int idx);
};

}  // namespace QX_Application

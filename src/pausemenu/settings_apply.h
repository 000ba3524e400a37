#pragma once

#include <cstdint>

#include "emulator/auto_rapid_manager.h"
#include "emulator/game_screen.h"
#include "gui/screen/display_data.h"
#include "savedata/stored_settings.h"

namespace QX_Application {

/// The one place where stored settings reach the running game. It keeps no state: the pause menu derives from it and
/// uses it for its previews, the play flow at each start.
class SettingsApply {
public:
    /// Which buttons of the on-screen pad are shown as pressed.
    using PressViews = PerId<PadButton, bool>;

    static void SetVirtualPadConfig(DisplayDirection direction, const VirtualPadConfigSaveData& pad,
                                    const ButtonConfigSaveData& buttons, const PressViews& pressViews = {});
    /// The pad buttons of pad 1 that hold an auto-rapid toggle on.
    static PressViews GetPressViews(const AutoRapidManager& manager);
    /// Moves the toggles that are on to the buttons and speeds of the new record, or switches them off.
    static void UpdateAutoRapidState(AutoRapidManager& manager, const ButtonConfigSaveData& oldButtons,
                                     const ButtonConfigSaveData& newButtons);
    static void SetRapidSpeed(const ButtonConfigSaveData& buttons);
    /// Gives each player's pad the controller that was set up for it.
    static void SetControllerConfig(const ControllerConfigSaveData& controllers);

    /// The record's own position and size for its direction, whatever its layout says.
    static void SetDisplayPosSize(GameScreen& gameScreen, const DisplayConfigSaveData& display);
    static void SetWallPaper(GameScreen& gameScreen, const DisplayConfigSaveData& display);
    static void SetDisplayDirection(GameScreen& gameScreen, DisplayDirection direction, int layout);
    static void SetDisplayFilter(GameScreen& gameScreen, const DisplayConfigSaveData& display);
    static void SetDisplayFilter(const DisplayConfigSaveData& display, engine::Texture& texture,
                                 engine::Material& material);
    /// The record with a preset's position and size for its direction. A custom layout leaves it as it is.
    static DisplayConfigSaveData GetDisplayPosSizeInfo(int layoutIndex, const DisplayConfigSaveData& display);
    /// Places the picture by the record's layout for its direction, preset or custom, and turns it that way.
    static void SetDisplayLayout(GameScreen& gameScreen, const DisplayConfigSaveData& display);
    /// The record's own position and size for a direction.
    static DisplayData GetPlacement(const DisplayConfigSaveData& display, DisplayDirection direction);
    /// Wallpaper, filters, placement and direction together. The score modes show the defaults, in a fixed place.
    static void SetDisplayConfig(GameScreen& gameScreen, const DisplayConfigSaveData& display, int gameMode);

    static std::uint32_t GetRankingBoardNo(int gameMode);
    /// A text id; -1 for a mode without a leaderboard.
    static int GetRankingBoardModeLabel(int gameMode);
};

}  // namespace QX_Application

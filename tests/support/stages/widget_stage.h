#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/screen/gui_display_menu.h"
#include "gui/screen/gui_layout_menu.h"
#include "gui/slots/gui_profile_setting_menu.h"
#include "gui/slots/gui_title_save_manager.h"
#include "gui/widgets/title_animation_controller.h"
#include "ranking/ranking_full_screen_root.h"
#include "support/app.h"

namespace test {

/// Starts the application on a stage that shows one widget at a time, built and stepped as its screen would.
class WidgetStage {
public:
    static constexpr int TitleRows = 3;

    WidgetStage(App& app, QX_Framework::DisplayDirection direction);

    /// Ends what is shown, and gives the empty canvas.
    engine::Node& Clear();

    // Each of these clears the stage first.

    /// Five slots, of which the first two were saved at midnight on 1 January 987 and at 9.05 on 7 March 2024.
    QX_Framework::GUITitleSaveManager& OpenSlots();
    QX_Framework::GUIProfileSettingMenu& OpenProfile(QX_Framework::GUIProfileSettingMenu::ProfileSettingInfo info);
    QX_Framework::GUILayoutMenu& OpenPresets(int preset);
    /// Reset restores `{0, 0, 150, 100}`.
    QX_Framework::GUIDisplayMenu& OpenEditor(const QX_Framework::DisplayData& data, bool displayOffScreen = false);
    /// Each row has a mode button, a ranking badge and a save badge, whose ids are 100 more than their indices.
    QX_Framework::TitleAnimationController& OpenTitleModes();
    QX_Application::RankingFullScreenRoot& OpenRanking(QX_Framework::RankingRows top, QX_Framework::RankingRows near,
                                                       bool closeLock = false, bool fromTitle = false);

    /// The names of the sounds that have begun since the last call.
    std::vector<std::string> Heard();

    /// Runs after each step of the widget.
    std::function<void()> poll;

private:
    void OpenFrame(QX_Framework::FrameMode mode, int caption);
    void Step();

    App& _App;
    QX_Framework::DisplayDirection _Direction;
    engine::Handle<engine::Node> _Canvas;
    std::optional<QX_Framework::GUIMenuFrame> _Frame;
    std::function<void()> _Step;
    std::vector<std::string> _Heard;
};

/// That many rows from `firstRank` down, named "Rider" and their rank. The one of `ownRank` is the player's.
QX_Framework::RankingRows RankedRiders(std::uint32_t firstRank, std::uint32_t count, std::uint32_t ownRank = 0);

}  // namespace test

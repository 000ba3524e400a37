/*
 * Three tours through the pause menu, each in a game of its own mode: the settings pages, the save
 * slots, and the score mode with its rankings. Navigation is relative to the open page, so every
 * page entered must be left again before a sibling can be chosen. ShowPage only goes in; whoever
 * calls it takes care of the way back.
 */
#include "localisation/text_ids.h"
#include "support/players/menu_gamer.h"
#include "support/tour.h"

namespace {

using ID = QX_Application::PauseMenuID;
using Text = QX_Framework::TLocalizeText;

/// Confirms a row and shows where it leads.
void ShowPage(test::Visit& visit, test::MenuGamer& player, int item, const std::string& screen) {
    player.Choose({item});
    visit.Show("pause-" + screen);
}

const test::Tour PauseSettings("pause-settings", [](test::Visit& visit) {
    test::MenuGamer player(visit.app);
    const auto open = [&](int item, const std::string& screen) { ShowPage(visit, player, item, screen); };
    // For pages without further stops: it goes back one level after the picture, so the next
    // choice is made on the parent page. After open, the tour stays inside until it calls Return
    // itself.
    const auto look = [&](int item, const std::string& screen) {
        open(item, screen);
        player.Return();
    };
    player.StartGame(test::Mode::Original);
    player.OpenMenu();
    visit.Show("pause-top");
    open(ID::OptionMenuSetting, "settings");
    open(ID::SettingMenuGame, "game");
    look(ID::DetailSetting, "preferences");
    player.Return();
    open(ID::SettingMenuButton, "buttons-1");
    look(ID::ChangePlayer2, "buttons-2");
    open(ID::SettingMenuDisplay, "screen");
    look(ID::Filter, "filter");
    open(ID::Layout, "layout");
    look(IsLandscape(visit.direction) ? ID::LayoutHorizonCustom : ID::LayoutVerticalCustom, "placement");
    // Two levels are still open here: the first Return leaves the layout page, the second the
    // screen page, and sound is then chosen from the settings.
    player.Return();
    player.Return();
    look(ID::SettingMenuSound, "sound");
    look(ID::SettingMenuUser, "user");
    open(ID::SettingMenuVirtualPad, "pad");
    look(ID::VirtualPadEdit, "pad-layout");
    player.Return();
    open(ID::SettingMenuInitialize, "restore-all");
});

const test::Tour PauseSlots("pause-slots", [](test::Visit& visit) {
    test::MenuGamer player(visit.app);
    player.StartGame(test::Mode::Overseas);
    player.OpenMenu();
    player.Choose({ID::OptionMenuSave});
    player.ChooseSlot(1);
    visit.Show("pause-save");
    // The slot was filled by the first choice, so choosing it again asks about overwriting.
    player.ChooseSlot(1);
    visit.Show("pause-overwrite");
    player.Answer(Text::DialogMesDataSaveOW, false);
    player.Return();
    ShowPage(visit, player, ID::OptionMenuLoad, "load");
});

const test::Tour PauseScoreMode("pause-score-mode", [](test::Visit& visit) {
    test::MenuGamer player(visit.app);
    // The rivals must be in the service before the rankings are opened, or the page would have
    // none of them to show.
    visit.app.Host().services.AddRivals(QX_Application::RankingBoard::RankingTypeHiScore, 12, 90'000, 4'321);
    player.StartGame(test::Mode::HiScore);
    player.OpenMenu();
    visit.Show("pause-score-mode");
    player.Choose({ID::OptionMenuOnlineRanking});
    player.WaitToSee(Text::RankingTopRanking);
    player.Settle();
    visit.Show("pause-rankings");
});

}  // namespace

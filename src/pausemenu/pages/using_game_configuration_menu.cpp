#include "pausemenu/pages/using_game_configuration_menu.h"

#include "emulator/emulator_processor.h"
#include "localisation/text_ids.h"

namespace QX_Application {
namespace {

using Builder = UsingGameConfigurationMenu;
using Game = GameConfigSaveData;
using ID = PauseMenuID;
using Row = PageRow<Game>;
using T = TLocalizeText;

constexpr int SecondsPerMinute = 60;

ValueInfoPtr MakeLongList(ValueLabels labels, std::vector<GUIOptionMenu::RepeatOffset> stages, bool wraps) {
    return std::make_shared<GUIOptionMenu::RepeadValueInfo>(std::move(labels), std::nullopt, std::move(stages), wraps);
}

/// The board takes 0 for yes and 1 for no.
template <auto Member, auto Texts>
constexpr Row YesNoRow(int id) {
    return {id, [] { return MakeToggle(Texts()); }, [](const Game& game) { return game.*Member == 0 ? 1 : 0; },
            [](Game& game, int position) { game.*Member = position == 0 ? 1 : 0; }};
}

/// The first position is one second.
template <auto Minutes, auto Seconds, auto Texts>
constexpr Row TimeRow(int id) {
    return {id, [] { return MakeLongList(Texts(), Builder::GetTimeRepeatOffsets(), false); },
            [](const Game& game) {
                const auto decode = EmuraterProcesser::ConvertBCDToDecimalFormat;
                return static_cast<int>(decode(game.*Minutes) * SecondsPerMinute + decode(game.*Seconds)) - 1;
            },
            [](Game& game, int position) {
                game.*Minutes = Builder::ConverGuiToSoftdipMinutes(position + 1);
                game.*Seconds = Builder::ConverGuiToSoftdipSeconds(position + 1);
            }};
}

constexpr Row TopRows[] = {
    Row::Field<&Game::_Difficulty>(ID::Difficulty, [] { return MakeList(Builder::GetDifficultyValueTexts()); }),
    Row::Field<&Game::_Continue>(
        ID::Continue, [] { return MakeLongList(Builder::GetContinueValueTexts(), Builder::GetRepeatOffsets(), true); }),
    YesNoRow<&Game::_StoryMode, Builder::GetStoryModeValueTexts>(ID::StoryMode),
    Row::Leave(ID::DetailSetting),
    Row::Restore(ID::GameSettingInitialize),
};

constexpr Row DetailRows[] = {
    YesNoRow<&Game::_DemoSound, Builder::GetDemoSoundValueTexts>(ID::DemoSound),
    YesNoRow<&Game::_PlayManual, Builder::GetPlayManualValueTexts>(ID::PlayManual),
    TimeRow<&Game::_PlayTimeMin, &Game::_PlayTimeSec, Builder::GetPlayTimeValueTexts>(ID::PlayTime),
    TimeRow<&Game::_ContinueTimeMin, &Game::_ContinueTimeSec, Builder::GetContinueTimeValueTexts>(ID::ContinueTime),
};

SettingsPage<Game> Page(Builder::Mode mode) {
    return mode == Builder::Mode::TopMenu ? SettingsPage<Game>(TopRows) : SettingsPage<Game>(DetailRows);
}

}  // namespace

Game UsingGameConfigurationMenu::AsShown(Game gameConfig) {
    // Only 0 is yes, so any other value shows the first text, no.
    for (std::uint8_t Game::*yesNo : {&Game::_StoryMode, &Game::_DemoSound, &Game::_PlayManual}) {
        if (gameConfig.*yesNo > 1) gameConfig.*yesNo = 1;
    }
    gameConfig.Repair();
    return gameConfig;
}

std::unique_ptr<GUISingleMenu> UsingGameConfigurationMenu::CreateGameConfiguration(const RowTemplate& itemTemplate,
                                                                                   engine::Node& rootObject,
                                                                                   Game configurationData, Mode mode,
                                                                                   int selectCursor) {
    return Page(mode).Create(itemTemplate, rootObject, AsShown(configurationData), selectCursor);
}

PageState<Game> UsingGameConfigurationMenu::CalcurateGameConfiguration(const GUISingleMenu& gameConfiguration,
                                                                       const Game& gameConfig,
                                                                       const Game& editGameConfig, Mode mode,
                                                                       bool close) {
    const Game shown = CreateDisplaySaveData(gameConfiguration, editGameConfig, mode);
    return Page(mode).GetState(gameConfiguration, shown, gameConfig, close);
}

Game UsingGameConfigurationMenu::CreateDisplaySaveData(const GUISingleMenu& gameConfiguration,
                                                       const Game& editGameConfig, Mode mode) {
    return Page(mode).Read(gameConfiguration, editGameConfig);
}

Game UsingGameConfigurationMenu::InitilizeDisplay(GUISingleMenu& gameConfiguration, Mode mode, Game gameConfig,
                                                  int gameMode) {
    return SetDisplay(gameConfiguration, mode,
                      mode == Mode::TopMenu ? Game::Reset(gameMode) : Game::ResetDetail(gameConfig, gameMode));
}

Game UsingGameConfigurationMenu::SetDisplay(GUISingleMenu& gameConfiguration, Mode mode, Game gameConfig) {
    return Page(mode).Show(gameConfiguration, AsShown(gameConfig));
}

ValueLabels UsingGameConfigurationMenu::GetDifficultyValueTexts() {
    return GetTextRange(T::SettingItem1_1, T::SettingItem1_8);
}

ValueLabels UsingGameConfigurationMenu::GetContinueValueTexts() {
    return GetTextRange(T::SettingItemCounter_1, T::SettingItemCounter_101);
}

ValueLabels UsingGameConfigurationMenu::GetStoryModeValueTexts() {
    return GetTexts({T::SettingItem3_1, T::SettingItem3_2});
}

ValueLabels UsingGameConfigurationMenu::GetDemoSoundValueTexts() {
    return GetTexts({T::SettingItem4_1, T::SettingItem4_2});
}

ValueLabels UsingGameConfigurationMenu::GetPlayManualValueTexts() {
    return GetTexts({T::SettingItem5_1, T::SettingItem5_2});
}

ValueLabels UsingGameConfigurationMenu::GetPlayTimeValueTexts() {
    const ValueLabels minutes = GetTextRange(T::SettingItemTimerMin_1, T::SettingItemTimerMin_30);
    const ValueLabels seconds = GetTextRange(T::SettingItemTimerSec_1, T::SettingItemTimerSec_60);
    const std::size_t end = minutes.size() * seconds.size();
    ValueLabels times;
    times.reserve(end);
    for (std::size_t time = 1; time < end; ++time) {
        times.push_back(minutes[time / seconds.size()] + " " + seconds[time % seconds.size()]);
    }
    return times;
}

std::uint8_t UsingGameConfigurationMenu::ConverGuiToSoftdipMinutes(int idx) {
    return static_cast<std::uint8_t>(EmuraterProcesser::ConvertDecimalToBCDFormat(idx / SecondsPerMinute));
}

std::uint8_t UsingGameConfigurationMenu::ConverGuiToSoftdipSeconds(int idx) {
    return static_cast<std::uint8_t>(EmuraterProcesser::ConvertDecimalToBCDFormat(idx % SecondsPerMinute));
}

}  // namespace QX_Application

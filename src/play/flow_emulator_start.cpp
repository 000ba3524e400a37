/*
 * Starts a game on the emulator core, afresh or from a state save chosen beforehand, and applies
 * the settings that fit its mode. `GameStart` fixes the order: the core's answer to the snapshot
 * decides which way the soft dips flow and whether the core is reset. Picture, score board, sound
 * and buttons follow once the core is set up.
 */
#include <utility>

#include "emulator/morvane_emulator.h"
#include "emulator/sound_setting.h"
#include "engine/base/log.h"
#include "input/input_wrapper.h"
#include "play/flow_emulator.h"

namespace QX_Application {
namespace {

struct SoftDipField {
    MORVANE_SOFTDIP_INDEX index;
    std::uint8_t GameConfigSaveData::*setting;
    /// The score modes are the same for everyone.
    std::uint8_t inScoreModes;
};

// `SetSoftDip` uses this table in both directions, so a soft dip without an entry is neither
// stored nor changed.
constexpr SoftDipField SoftDipFields[] = {
    {MORVANE_SOFTDIP_PLAYTIMESEC, &GameConfigSaveData::_PlayTimeSec, 0},
    {MORVANE_SOFTDIP_PLAYTIMEMIN, &GameConfigSaveData::_PlayTimeMin, 3},
    {MORVANE_SOFTDIP_CONTINUETIMESEC, &GameConfigSaveData::_ContinueTimeSec, 0},
    {MORVANE_SOFTDIP_CONTINUETIMEMIN, &GameConfigSaveData::_ContinueTimeMin, 3},
    {MORVANE_SOFTDIP_CONTINUE, &GameConfigSaveData::_Continue, 0},
    {MORVANE_SOFTDIP_PLAYMANUAL, &GameConfigSaveData::_PlayManual, 1},
    {MORVANE_SOFTDIP_DEMOSOUND, &GameConfigSaveData::_DemoSound, 1},
    {MORVANE_SOFTDIP_STORYMODE, &GameConfigSaveData::_StoryMode, 1},
    {MORVANE_SOFTDIP_DIFFICULTY, &GameConfigSaveData::_Difficulty, 3},
};

GameConfigSaveData NetworkGameConfig() {
    // Built from the defaults, so the player's stored settings have no say in a network game.
    GameConfigSaveData config = GameConfigSaveData::Reset(EmuraterDefine::GameModeNetwork);
    config._Continue = 0;
    return config;
}

}  // namespace

void FlowEmurater::GameStart() {
    if (EmuraterDefine::IsOriginalMode(GameMode())) SaveData().LoadStateSaves(GameMode());
    const Bytes snapshot = TakeStateSave();

    const bool resumed = Screen().Init(GameMode(), snapshot, LocalizeManagerBase::GetLanguage());
    // An empty snapshot is an ordinary fresh start and not worth a log entry. A refused one goes
    // on exactly like a new game.
    if (!resumed && !snapshot.empty()) engine::LogError("The core has refused the state save; a new game starts.");
    _IsGameOver = GameOverState::None;
    Screen().SetupGameMode();
    SetSoftDip(resumed);
    // The soft dips are set before the reset. A resumed game skips it, since a reset would start
    // it over.
    if (!resumed) Screen().Reset();

    if (IsNetworkMode()) StartNetworkScreen();
    PlacePicture();
    if (IsScoreMode()) OpenScoreBoard();
    GameStartReset();
}

Bytes FlowEmurater::TakeStateSave() {
    // Reading the slot also clears it, so a second start does not load the same save again.
    const int slot = std::exchange(Status()._UseStateSave, PlayerStatus::NoStateSave);
    return slot != PlayerStatus::NoStateSave ? SaveData().GetStateSave(slot)._Data : Bytes();
}

void FlowEmurater::SetSoftDip(bool resumed) {
    MORVANE_SOFTDIP softDip = MorvaneEmurater::NEW_MORVANE_SOFTDIP();
    // Read first because the whole structure is written back: values outside the table stay as the
    // core reported them.
    Screen().GetSoftDip(softDip);
    GameConfigSaveData& stored = GetGameConfigSaveData(GameMode());

    // A resumed game keeps its own settings, and the stored ones follow it.
    if (!IsScoreMode() && resumed) {
        for (const SoftDipField& field : SoftDipFields) stored.*field.setting = softDip.Data[field.index];
        SaveData().Commit();
        return;
    }

    // A copy, so the saved settings stay untouched. The score modes ignore it and take the table's
    // column, resumed or not: difficulty becomes 3 whatever the player has stored.
    const GameConfigSaveData source = IsNetworkMode() ? NetworkGameConfig() : stored;
    for (const SoftDipField& field : SoftDipFields) {
        softDip.Data[field.index] = IsScoreMode() ? field.inScoreModes : source.*field.setting;
    }
    Screen().SetSoftDip(softDip);
}

void FlowEmurater::PlacePicture() {
    // Also a copy: the layout reset for a network game leaves the player's saved one alone.
    DisplayConfigSaveData display = SaveData()._DisplayConfig;
    if (IsNetworkMode()) DisplayConfigSaveData::ResetLayout(display);
    PauseMenu::SetDisplayConfig(Screen(), display, GameMode());
}

void FlowEmurater::GameStartReset() {
    const ButtonConfigSaveData& buttons = SaveData()._ButtonConfig;
    SetSoundSetting(Screen(), GetSoundManager(), SaveData()._SoundConfig);
    PauseMenu::UpdateAutoRapidState(_AutoRapidManager, buttons, buttons);
    PauseMenu::SetRapidSpeed(buttons);

    using enum PadButton;
    for (const PadButton button : {A, B, X, Y, Up, Down, Right, Left, L1, R1, L2, R2}) {
        InputWrapper::Instance().SetButtonDisplayVirtualPad(PadID::Pad1, button, false);
    }
}

}  // namespace QX_Application

/*
 * Runs one game on the emulator core, from Init to Term. Init resets the state, creates the
 * texture and audio clip and hands them to the pump, _EmuraterProcesser. Each Calc then advances a
 * phase machine: SkipFrame first, then Play, with two setup phases between them in network play.
 * The phases step the core through EmuraterUpdate, which returns a Step saying whether a frame ran
 * and with what input and time. Network play also brackets that step with BeginSlot and EndSlot,
 * so that it can be run again.
 */
#include "emulator/game_screen.h"

#include <algorithm>
#include <utility>

#include "emulator/morvane_emulator.h"
#include "engine/base/time.h"
#include "framework/log/debug_log_wrapper.h"

namespace QX_Application {
namespace {

constexpr std::uint32_t SamplingSecond = 5;
constexpr int SkipFrameState = EmuraterProcesser::SkipFrameState;
constexpr float NominalFrameTime = EmuraterProcesser::NominalFrameTime;

// In a score mode the region follows the language, and any language but Japanese gives Europe. In
// the other modes the language has no say: GameModeOverseas gives Europe, the rest Japan.
MORVANE_REGION_ID RegionOf(int gameMode, LocalizeManagerBase::Language language) {
    const bool japanese = EmuraterDefine::IsScoreMode(gameMode) ? language == LocalizeManagerBase::Language::Japanese
                                                                : gameMode != EmuraterDefine::GameModeOverseas;
    return japanese ? MORVANE_REGION_JAPAN : MORVANE_REGION_EUROPE;
}

std::size_t GetStateSize() {
    // A negative answer becomes 0; converted directly, -1 would turn into the largest std::size_t.
    return std::max(MorvaneEmurater::MORVANE_GetStateSize(), 0);
}

}  // namespace

GameScreen::GameScreen(const Parts& parts)
    : _Root(parts.root),
      _Image(parts.image),
      _OutFrame(parts.outFrame),
      _WallPapersImage(parts.wallPapersImage),
      _WallPapersTexture(parts.wallPapers),
      _AudioSource(parts.audioSource),
      _DebugLog(parts.debugLog) {
    ShowPicture(false);
}

bool GameScreen::Init(int gameMode, ByteView stateSave, LocalizeManagerBase::Language language) {
    ResetInternal();
    // Has to be stored before the IsNetwork and RegionOf calls that follow, which depend on it.
    _GameMode = gameMode;
    _NetworkError = false;

    // Only network play ever fills the slots.
    const std::size_t stateSize = GetStateSize();
    _StateSaveStack.fill({._StateSave = Bytes(IsNetwork() ? stateSize : 0)});
    _AdvancedFrameParams.fill({});

    EmuraterInitialize(IsNetwork(), language);
    _DebugLog->SetRaycastTarget(false);
    // Loading comes last, because EmuraterInitialize sets up the core that receives the save.
    // Empty data never reaches the core.
    return !stateSave.empty() && SetStateData(stateSave) == 1;
}

void GameScreen::EmuraterInitialize(bool network, LocalizeManagerBase::Language language) {
    _Texture = std::make_shared<engine::Texture>("emurate_texture",
                                                 engine::IVec2(MORVANE_DISPLAY_WIDTH, MORVANE_DISPLAY_HEIGHT));
    _Image->SetTexture(_Texture);

    _AudioClip = std::make_shared<engine::AudioClip>("emurate_audio", SamplingSecond * MORVANE_SAMPLINGRATE);
    _AudioSource->SetClip(_AudioClip);
    _AudioSource->SetLoop(true);

    // A fresh pump replaces the last game's, along with whatever was set on it. This is why
    // SetInputExchange has to follow Init.
    _EmuraterProcesser = {};
    _EmuraterProcesser.Init(network, _Texture, *_AudioSource, _AudioClip, SamplingSecond, MORVANE_SAMPLINGRATE,
                            EmuraterProcesser::SamplingBit16, EmuraterProcesser::Channel2);
    MorvaneEmurater::MORVANE_SetRegionCode(RegionOf(_GameMode, language));
    MorvaneEmurater::MORVANE_SetHardDip(0);
}

void GameScreen::SetupGameMode() {
    // Indexed by the game mode.
    static constexpr std::array CoreModes{MORVANE_GAMEMODE_ORIGINAL, MORVANE_GAMEMODE_ORIGINAL,
                                          MORVANE_GAMEMODE_HISCORE, MORVANE_GAMEMODE_TARVOSK,
                                          MORVANE_GAMEMODE_ORIGINAL};
    // A mode outside the table leaves the core's mode as it was: 3 selects
    // MORVANE_GAMEMODE_TARVOSK, while -1 or 5 sets nothing.
    if (_GameMode >= 0 && _GameMode < std::ssize(CoreModes)) MorvaneEmurater::MORVANE_SetGameMode(CoreModes[_GameMode]);
}

void GameScreen::GetSoftDip(MORVANE_SOFTDIP& softDip) const {
    MorvaneEmurater::MORVANE_GetSoftDip(softDip);
}

void GameScreen::SetSoftDip(const MORVANE_SOFTDIP& softDip) {
    MorvaneEmurater::MORVANE_SetSoftDip(softDip);
}

void GameScreen::Reset() {
    ResetInternal();
    MorvaneEmurater::MORVANE_Reset();
}

void GameScreen::ResetScoreRanking() {
    ResetInternal();
    MorvaneEmurater::MORVANE_ResetScoreRanking();
}

// Puts the phase back to SkipFrame, so the next Calc warms up again with the picture hidden. The
// game mode, the texture, the clip and the network error flag are left alone.
void GameScreen::ResetInternal() {
    _SkipUpdateTimeAdd = false;
    _SetupFrameCount = 0;
    _Pause = false;
    _TarvoskTimerStart = false;
    _GamePhase = GamePhase::SkipFrame;
    _TarvoskTimer = EmuraterDefine::TarvoskTime;
    _GameScore = 0;
    _HiScore = false;
    _StateSaveIdx = 0;
    _RollBackCnt = 0;
    _IsGameOver = GameOverState::None;
    _Input = 0;
    ShowPicture(false);
}

void GameScreen::Term() {
    // OnDestroy calls Term too. After an explicit Term the phase is Non, so the core is not ended
    // a second time.
    if (!IsInitialized()) return;
    DebugLogWapper::Log("Term");
    MorvaneEmurater::MORVANE_End();

    _Image->SetTexture(nullptr);
    ShowPicture(false);
    _AudioSource->SetClip(nullptr);
    _EmuraterProcesser = {};
    _Texture.reset();
    _AudioClip.reset();
    _GamePhase = GamePhase::Non;
}

void GameScreen::Pause(bool pause) {
    if (IsGamePlay()) _Pause = pause;
}

int GameScreen::GetStateData(Bytes& buffer) const {
    buffer.resize(GetStateSize());
    return MorvaneEmurater::MORVANE_SaveState(buffer.data(), static_cast<std::int32_t>(buffer.size()));
}

int GameScreen::SetStateData(ByteView data) {
    return MorvaneEmurater::MORVANE_LoadState(data.data(), static_cast<std::int32_t>(data.size()));
}

void GameScreen::Calc() {
    if (!IsInitialized()) return;
    const int frameState = MorvaneEmurater::MORVANE_IsSkipFrame();

    const bool keepFrame = IsNetwork() && !_Pause;
    if (keepFrame) BeginSlot();
    const Step step = CalcPhase(frameState);
    // Without a step the index stays put and the next Calc overwrites the same slot. Skip frames
    // run within the phase belong to this slot as well, since its snapshot was taken before them.
    if (keepFrame && step.stepped) EndSlot(step);
}

GameScreen::Step GameScreen::CalcPhase(int frameState) {
    switch (_GamePhase) {
    case GamePhase::SkipFrame:
        return CalcSkipFrame(frameState);
    case GamePhase::NetworkModeSetup1:
        return CalcNetworkModeSetup1(frameState);
    case GamePhase::NetworkModeSetup2:
        return CalcNetworkModeSetup2(frameState);
    case GamePhase::Play:
        return CalcPlay(frameState);
    case GamePhase::Non:
        break;
    }
    return {};
}

GameScreen::Step GameScreen::CalcSkipFrame(int frameState) {
    const Step step = EmuraterUpdate(frameState, false, 0, NominalFrameTime);
    RunSkipFrames();

    _GamePhase = IsNetwork() ? GamePhase::NetworkModeSetup1 : GamePhase::Play;
    ShowPicture(IsGamePlay());
    // Set only after RunSkipFrames, whose own updates would otherwise use the flag up before the
    // first frame that follows the warm-up.
    _SkipUpdateTimeAdd = true;
    return step;
}

GameScreen::Step GameScreen::CalcPlay(int frameState) {
    // A replayed frame takes the time recorded for it the first time. BeginSlot has already
    // renewed the slot's state and timer, but _UpdateTime stays intact until EndSlot.
    const float updateTime = _EmuraterProcesser.IsRedo() ? CurrentSlot()._UpdateTime : engine::DeltaTime();
    const Step step = EmuraterUpdate(frameState, frameState == 0, 0, updateTime);
    if (step.stepped) {
        if (_GameMode == EmuraterDefine::GameModeTarvosk) {
            TarvoskUpdate(engine::DeltaTime());
        } else {
            // Modes without the countdown can never end by time.
            ChangeGameState(false);
        }
    }
    RunSkipFrames();
    return step;
}

// Passes consecutive skip frames within one Calc, without buttons and at the nominal frame time.
void GameScreen::RunSkipFrames() {
    // A core that is not stepped would ask for its skip frame for ever.
    while (MorvaneEmurater::MORVANE_IsSkipFrame() == SkipFrameState) {
        if (!EmuraterUpdate(SkipFrameState, false, 0, NominalFrameTime).stepped) return;
    }
}

GameScreen::Step GameScreen::EmuraterUpdate(int frameState, bool setButton, std::uint32_t margeButton,
                                            float updateTime) {
    std::uint32_t word = 0;
    if (!_Pause) {
        // The exchange clears the flag, so just one update loses its time. While paused the flag
        // is kept for the first update after the pause.
        if (std::exchange(_SkipUpdateTimeAdd, false)) updateTime = 0;
        // A skip frame gets no buttons at all, margeButton included. On other frames margeButton
        // is sent even when setButton is false, which only holds back _Input.
        if (frameState != SkipFrameState) word = margeButton | (setButton ? _Input : 0);
    }
    Step step;
    step.stepped = _EmuraterProcesser.Process(step.input, step.updateTime, frameState, _Pause, word, updateTime);
    return step;
}

}  // namespace QX_Application

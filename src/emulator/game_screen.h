#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "emulator/emulator_processor.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/bytes.h"
#include "framework/screen_wrapper.h"
#include "localisation/localize_manager_base.h"
#include "morvane.h"
#include "savedata/emulator_define.h"

namespace QX_Application {

/// The running game: it starts and ends the core, runs one frame of it in each `Calc`, tells when a game is over, and
/// places the picture. Apart from the picture's placement, everything needs `Init` to have run.
class GameScreen : public engine::Component {
public:
    enum class GamePhase { Non, SkipFrame, NetworkModeSetup1, NetworkModeSetup2, Play };
    enum class GameState { Non, Playing, GameOver };
    /// `Partner` and `Error` occur only in network play.
    enum class GameOverState { None, MySelf, Partner, Error };
    enum class DisplayFilter { Noise, ScanTail, ScanLine, CrtDark, Crt, Blur };

    /// How a filter is known to the picture's shader.
    struct FilterInfo {
        std::string_view keyword;
        std::string_view parameter{};  // empty for a plain switch
        float min = 0;
        float max = 0;
    };

    /// Indexed by `DisplayFilter`.
    static constexpr std::array<FilterInfo, 6> Filters{{
        {"FLAG_RGB_NOISE_ON", "_RGBNoise", 0, 0.1F},
        {"FLAG_SCAN_TAIL_ON", "_ScanLineSpeed", 0, 5},
        {"FLAG_SCAN_LINE_ON", "_LineScrollSpeed", 0, 100},
        {"FLAG_CRT_DARK_ON", "_CRTDarkCoefficient", 0, 1.5F},
        {"FLAG_CRT_ON", {}, 0, 0},
        {"FLAG_RGB_BLUR_ON", {}, 0, 0},
    }};
    static constexpr const FilterInfo& GetFilterInfo(DisplayFilter filter) {
        return Filters.at(static_cast<std::size_t>(filter));
    }

    static constexpr int NetworkSetupFrameCountStartPressTimimg = 30;
    static constexpr int NetworkSetupFrameCountGamePlayTimimg = 60;
    /// The frames that can be run again: network play's prediction window of 8, and two to spare.
    static constexpr int BufferSize = 10;
    static constexpr bool EnableUniqueConvertScore = false;
    static constexpr bool EnableConvertScore = true;
    static constexpr bool IsMultiPlayBattle = true;
    static constexpr bool RankScoreOderDescendingOriginal = true;
    static constexpr bool RankScoreOderDescendingHiScore = true;
    static constexpr bool RankScoreOderDescendingTarvosk = true;

    using WallPapers = std::array<engine::Sprite, 3>;

    struct Parts {
        /// The parent of the picture and its border, at the centre of the screen.
        engine::Node& root;
        /// With the filters' material.
        engine::RawImage& image;
        engine::RawImage& outFrame;
        engine::Image& wallPapersImage;
        WallPapers wallPapers;
        engine::AudioPlayer& audioSource;
        engine::Text& debugLog;
    };

    explicit GameScreen(const Parts& parts);

    // Life

    /// Starts the core; true when it resumes from `stateSave`, false when that is empty or the core refuses it. The
    /// picture shows once the core has warmed up.
    bool Init(int gameMode, ByteView stateSave, LocalizeManagerBase::Language language);
    void SetupGameMode();
    void GetSoftDip(MORVANE_SOFTDIP& softDip) const;
    void SetSoftDip(const MORVANE_SOFTDIP& softDip);
    void Reset();
    void ResetScoreRanking();
    void Term();
    bool IsInitialized() const { return _GamePhase != GamePhase::Non; }
    bool IsGamePlay() const { return _GamePhase == GamePhase::Play; }

    // Each frame

    void SetInput(std::uint32_t input) { _Input = input; }
    void Calc();
    /// Has no effect during the warm-up.
    void Pause(bool pause);
    bool IsPause() const { return _Pause; }

    // As of the last frame that was played

    GameOverState IsGameOver() const { return _IsGameOver; }
    bool IsHiScore() const { return _HiScore; }
    /// 0 unless the game has ended with a record.
    std::int64_t GetGameScore() const { return _GameScore; }
    /// `player` is 0 or 1.
    bool IsPlayerPlay(int player) const { return GetPlayerStatus(player) == MORVANE_STATUS_PLAYING; }
    float GetTarvoskTimer() const { return _TarvoskTimer; }
    bool IsTarvoskTimerCountEnable() const;

    // Sound

    void SetVolume(float volume) { _EmuraterProcesser.SetVolume(volume); }
    void SetMuteAudio(bool mute) { _EmuraterProcesser.SetMuteAudio(mute); }

    // Snapshots. These give the core's answer: 1 for success.

    int GetStateData(Bytes& buffer) const;
    /// Into `StateSaveBuffer`.
    int Save() { return GetStateData(_StateSaveBuffer); }
    const Bytes& StateSaveBuffer() const { return _StateSaveBuffer; }
    int SetStateData(ByteView data);

    // The picture

    /// The current frame; its pixels are a state save's thumbnail.
    const std::shared_ptr<engine::Texture>& GetTexture() const { return _Texture; }
    const std::shared_ptr<engine::Texture>& GetScreenTexture() const { return _Texture; }
    engine::Material& GetMaterial() const { return *_Image->GetMaterial(); }
    void SetPosition(engine::Vec2 position);
    /// Without `displayOffScreen`, eight columns at each side of the frame are left out.
    void SetSize(float width, float height, bool useFrame, bool displayOffScreen);
    void SetDirection(DisplayDirection direction, int layout);
    DisplayDirection GetDirection() const { return _Direction; }
    /// 1 to 3; any other id shows none.
    void SetWallPaper(int wallPaperID);
    void SetDisplayFilter(DisplayFilter filter, int value);
    void SetEnableGameImage(bool enable) { _Image->SetEnabled(enable); }
    /// For a developer to call in each frame: F1 to F4 switch the first four filters.
    void UpdateDebugFilterKeys();

    // Network play

    void SetHost(bool host);
    void SetEnableSendController(bool enable) { _EmuraterProcesser.SetEnableSendController(enable); }
    /// After `Init`.
    void SetInputExchange(EmuraterProcesser::InputExchange exchange);
    void SetNetworkError(bool error) { _NetworkError = error; }
    /// Queues a frame to be run again with this input. More frames than are kept count as a network error.
    void AddRollbackFrame(std::uint32_t input1, std::uint32_t input2);
    /// Goes back by the queued frames and runs them again.
    void Rollback();
    int GetRollbackCnt() const { return _RollBackCnt; }
    /// Goes back by `redoFrame` frames and runs them again with no input.
    void Redo(int redoFrame, std::uint32_t newInput);
    bool GetMultiPlayBattle() const { return IsMultiPlayBattle; }

    // How this title's scores read

    static bool IsScoreOderDescending(int gameMode);
    static bool IsHypenScore(std::int64_t /*onlineScore*/, std::int64_t /*minOnlineScore*/, int /*gameMode*/) {
        return false;
    }
    static bool IsInvalidScore(std::int64_t score) { return score == 0; }
    static std::uint32_t UniqueConvertScore(std::uint32_t score, int /*gameMode*/) { return score; }
    static std::int64_t ConvertEmuraterScore(std::uint32_t emuraterScore, int gameMode);

protected:
    void OnDestroy() override { Term(); }

private:
    /// A frame that can be run again.
    struct StackSave {
        Bytes _StateSave;  // the core before the frame
        std::uint32_t _Input = 0;
        float _Timer = 0;  // the pump's chunk timer before the frame
        float _UpdateTime = 0;
    };
    struct AdvancedFrameParam {
        std::uint32_t _Input1 = 0;
        std::uint32_t _Input2 = 0;
    };
    /// What one step of the pump did.
    struct Step {
        bool stepped = false;
        std::uint32_t input = 0;
        float updateTime = 0;
    };

    void EmuraterInitialize(bool network, LocalizeManagerBase::Language language);
    void ResetInternal();
    void ShowPicture(bool show);
    bool IsNetwork() const { return _GameMode == EmuraterDefine::GameModeNetwork; }

    Step CalcPhase(int frameState);
    Step CalcSkipFrame(int frameState);
    Step CalcNetworkModeSetup1(int frameState);
    Step CalcNetworkModeSetup2(int frameState);
    Step CalcPlay(int frameState);
    Step EmuraterUpdate(int frameState, bool setButton, std::uint32_t margeButton, float updateTime);
    void RunSkipFrames();

    void TarvoskUpdate(float deltaTime);
    void ChangeGameState(bool timeUp);
    void CheckGameOver(bool timeUp);
    GameOverState CheckNetworkGameOver() const;
    int GetPlayerStatus(int player) const;

    StackSave& CurrentSlot() { return _StateSaveStack.at(_StateSaveIdx); }
    void BeginSlot();
    void EndSlot(const Step& step);
    void Replay(std::span<const AdvancedFrameParam> frames);

    engine::Handle<engine::Node> _Root;
    engine::Handle<engine::RawImage> _Image;
    engine::Handle<engine::RawImage> _OutFrame;
    engine::Handle<engine::Image> _WallPapersImage;
    WallPapers _WallPapersTexture;
    engine::Handle<engine::AudioPlayer> _AudioSource;
    engine::Handle<engine::Text> _DebugLog;
    std::array<bool, 4> flg{};  // the developer's filter switches

    std::shared_ptr<engine::AudioClip> _AudioClip;
    std::shared_ptr<engine::Texture> _Texture;
    int _GameMode = EmuraterDefine::GameModeOriginal;
    int _CurrentPlayer = 0;
    bool _NetworkError = false;
    DisplayDirection _Direction = DisplayDirection::LandScape;
    MORVANE_STATUS _GameStatusBuffer{};
    EmuraterProcesser _EmuraterProcesser;
    std::array<StackSave, BufferSize> _StateSaveStack;
    std::array<AdvancedFrameParam, BufferSize> _AdvancedFrameParams;

    GamePhase _GamePhase = GamePhase::Non;
    bool _SkipUpdateTimeAdd = false;  // the warm-up's long frame must not count as played time
    int _SetupFrameCount = 0;
    bool _Pause = false;
    bool _TarvoskTimerStart = false;
    float _TarvoskTimer = EmuraterDefine::TarvoskTime;
    std::int64_t _GameScore = 0;
    bool _HiScore = false;
    GameOverState _IsGameOver = GameOverState::None;
    std::uint32_t _Input = 0;
    int _StateSaveIdx = 0;
    int _RollBackCnt = 0;
    Bytes _StateSaveBuffer;
};

}  // namespace QX_Application

#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_player.h"

namespace QX_Framework {

/// The sounds that every menu makes. The application says at start-up which clip each one is.
enum class MenuSound {
    Select,  // the cursor moves
    Fix,     // confirm
    Cancel,
    ChangeL,  // a page turns
    ChangeS,  // a value changes
    Invalid,  // input is refused
    Open,
};

/// Plays a sound effect once.
void PlaySE(MenuSound sound);
void PlaySE(int resourceID);

/// Plays the menu music and sound effects on a fixed pool of audio players. Requests take effect in the next `Calc`.
class SoundManager {
public:
    enum class AudioType { Non = -1, SE, BGM };
    enum class Status { Non = -1, Play };
    using AudioClips = std::vector<std::shared_ptr<const engine::AudioClip>>;

    static constexpr float BGMMaxVolume = 1;
    static constexpr float SEMaxVolume = 1;
    static constexpr int NoPlayID = -1;

    static SoundManager& Instance();

    /// The pool is the audio players on `audioSourceObject`; a clip's resource id is its index.
    void Init(engine::Node& audioSourceObject, const AudioClips& audioClips, std::span<const AudioType> audioTypes);
    void Calc();
    void Term();

    /// Gives the play id, or `NoPlayID` when every player is busy or there is no such resource.
    int Play(int resourceID, bool loop = false, float fadeTime = 0);
    void Stop(int playID, float fadeTime = 0);

    /// Linear levels from 0 to 1; they also reach what is playing.
    void SetVolume(float bgmVolume, float seVolume);
    /// A player's volume for a linear level: each halving of the level takes off 10 dB.
    static float CalcGetVolume(float volLvRatio);

    int GetDefaultSE(MenuSound sound) const { return _DefaultSE.at(static_cast<std::size_t>(sound)); }
    int GetDefaultSelectSE() const { return GetDefaultSE(MenuSound::Select); }
    int GetDefaultFixSE() const { return GetDefaultSE(MenuSound::Fix); }
    int GetDefaultCancelSE() const { return GetDefaultSE(MenuSound::Cancel); }
    int GetDefaultChangeLSE() const { return GetDefaultSE(MenuSound::ChangeL); }
    int GetDefaultChangeSSE() const { return GetDefaultSE(MenuSound::ChangeS); }
    int GetDefaultInvalidSE() const { return GetDefaultSE(MenuSound::Invalid); }
    int GetDefaultOpenSE() const { return GetDefaultSE(MenuSound::Open); }

    void SetDefaultSelectSE(int resourceID) { SetDefaultSE(MenuSound::Select, resourceID); }
    void SetDefaultFixSE(int resourceID) { SetDefaultSE(MenuSound::Fix, resourceID); }
    void SetDefaultCancelSE(int resourceID) { SetDefaultSE(MenuSound::Cancel, resourceID); }
    void SetDefaultChangeLSE(int resourceID) { SetDefaultSE(MenuSound::ChangeL, resourceID); }
    void SetDefaultChangeSSE(int resourceID) { SetDefaultSE(MenuSound::ChangeS, resourceID); }
    void SetDefaultInvalidSE(int resourceID) { SetDefaultSE(MenuSound::Invalid, resourceID); }
    void SetDefaultOpenSE(int resourceID) { SetDefaultSE(MenuSound::Open, resourceID); }

private:
    struct AudioResourceObject {
        std::shared_ptr<const engine::AudioClip> clip;
        AudioType type = AudioType::Non;
        float volume = 1;
    };

    /// One player of the pool.
    class AudioSourceObject {
    public:
        explicit AudioSourceObject(engine::AudioPlayer& player) : _AudioSrc(player) {}

        void Term();
        void Calc();
        void Play(const AudioResourceObject& resource, bool loop, float fadeTime);
        void Stop(float fadeTime);
        Status GetStatus() const { return _Status; }
        bool IsCommandWait() const { return _Command != Command::Non; }

    private:
        enum class Command { Non = -1, Play, Stop };

        void Issue(Command command, float fadeTime);
        void Drive(bool start);
        /// The share of the resource's level that sounds in this frame.
        float AdvanceFade();

        engine::Handle<engine::AudioPlayer> _AudioSrc;
        const AudioResourceObject* _AudioRes = nullptr;  // resources are never removed
        Status _Status = Status::Non;
        Command _Command = Command::Non;
        float _FadeTimer = 0;  // the length of the running fade
        float _Timer = 0;
        bool _StopReserve = false;
        bool _Loop = false;
        bool _EndWait = false;
    };

    void SetDefaultSE(MenuSound sound, int resourceID) { _DefaultSE.at(static_cast<std::size_t>(sound)) = resourceID; }

    std::array<int, static_cast<std::size_t>(MenuSound::Open) + 1> _DefaultSE{};
    std::map<int, AudioResourceObject> _AudioRes;
    std::vector<AudioSourceObject> _AudioSrc;
};

}  // namespace QX_Framework

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/render/texture.h"
#include "framework/namespaces.h"

namespace QX_Application {

/// One chunk of sound, left and right interleaved.
struct EmuraterWave {
    std::vector<float> _Waves;

    std::span<const float> Waves() const { return _Waves; }
};

/// The core's last frame. It is valid only until the next call into the core.
struct EmuraterTexture {
    const std::uint8_t* _Pixels = nullptr;

    const std::uint8_t* Pixels() const { return _Pixels; }
};

/// The pump: one step hands the core its input, runs a frame, and moves picture and sound to the engine.
///
/// Sound goes in chunks of 50 ms into a looping clip that is used as a ring. Playback starts with the third chunk and
/// so stays behind the writing; a pause or a skip frame empties the ring. A step allocates nothing.
class EmuraterProcesser {
public:
    static constexpr std::uint32_t SamplingBit8 = 8;
    static constexpr std::uint32_t SamplingBit16 = 16;
    static constexpr std::uint32_t Channel1 = 1;
    static constexpr std::uint32_t Channel2 = 2;
    /// Chunks in a second.
    static constexpr int SamplePerSecond = 20;
    /// Chunks written ahead of the one that starts playback.
    static constexpr int WaitFrame = 2;
    /// The length of the fade-in, in steps.
    static constexpr int AudioFadeFrameTimer = 5;
    static constexpr float NominalFrameTime = 1.0F / 60;
    /// The frame state of a frame that runs without input, sound or picture.
    static constexpr int SkipFrameState = 1;

    /// Network play: takes this side's half of the input word and gives the whole word for the frame.
    using InputExchange = std::function<std::uint32_t(std::uint32_t localInput)>;

    /// Starts the core. Its owner ends it.
    void Init(bool network, std::shared_ptr<engine::Texture> texture, engine::AudioPlayer& audioSource,
              std::shared_ptr<engine::AudioClip> audioClip, std::uint32_t samplingSecond, std::uint32_t samplingRate,
              std::uint32_t samplingBit, std::uint32_t channel);

    /// One step; true when the core ran a frame. Gives the word and the frame time that it used.
    bool Process(std::uint32_t& nowFrameInput, float& nowFrameUpdateTime, int emuraterFrameState, bool pause,
                 std::uint32_t controllerInput, float updateTime);

    // The stages of a step

    /// Whether the frame is to run.
    bool ApplyController(std::uint32_t& nowFrameInput, int emuraterFrameState, std::uint32_t controllerInput);
    /// Pulls a chunk when one is due; true when there is one to write.
    bool AudioProcess(EmuraterWave& wave, bool pause, bool skipFrame, float updateTime);
    void AudioApply(bool redo, bool pause, bool sampling, int emuraterFrameState, bool audioSkip,
                    const EmuraterWave& wave);
    void ClearAudioBuffer();
    bool GraphicProcess(EmuraterTexture& texture, std::uint64_t timeStamp);
    void GraphicApply(const EmuraterTexture& texture);
    void TimeStampProcess() { ++_TimeStamp; }

    void SetMuteAudio(bool mute) { _MuteAudio = mute; }
    void SetVolume(float volume) { _Volume = volume; }
    /// Where the clip is being played and where it is written next, in frames.
    int GetAudioSourceTime() const { return _AudioSource->GetCursor(); }
    int GetAudioSetTime() const { return _OffsetCounter * _NumOfSample; }

    // Network play

    void SetHost(bool host) { _Host = host; }
    bool IsHost() const { return _Host; }
    void SetEnableSendController(bool enable) { _EnableSendController = enable; }
    /// Without one, a word that is to be sent becomes 0.
    void SetInputExchange(InputExchange exchange) { _InputExchange = std::move(exchange); }
    /// Frames that are run again are neither heard nor seen.
    void SetRedo(bool redo) { _Redo = redo; }
    bool IsRedo() const { return _Redo; }
    /// The seconds gathered towards the next chunk.
    void SetTimer(float timer) { _Timer = timer; }
    float GetTimer() const { return _Timer; }

    /// A nibble above 9 counts with its value.
    static std::uint32_t ConvertBCDToDecimalFormat(std::uint32_t bcd);
    /// Stops at 0x99999999.
    static std::uint32_t ConvertDecimalToBCDFormat(std::uint32_t decimal);

private:
    std::uint32_t ExchangeInput(std::uint32_t controllerInput) const;
    void WriteChunk(const EmuraterWave& wave);
    void StartPlayback();
    void ApplyVolume();

    bool _SetBuffLoop = false;  // the ring has wrapped
    bool _Network = false;
    bool _EnableSendController = false;
    bool _Host = false;
    InputExchange _InputExchange;

    std::shared_ptr<engine::Texture> _Texture;
    engine::Handle<engine::AudioPlayer> _AudioSource;
    std::shared_ptr<engine::AudioClip> _AudioClip;
    std::uint32_t _SamplingSecond = 0;
    std::uint32_t _SamplingRate = 0;
    std::uint32_t _SamplingBit = 0;
    std::uint32_t _NumOfChannel = 0;
    int _NumOfSample = 0;  // frames in a chunk

    std::uint64_t _TimeStamp = 0;
    float _Timer = 0;
    int _OffsetCounter = 0;       // the ring's next slot
    int _WaitCounter = 0;         // chunks since the last clear, counted up to the one that starts playback
    bool _SetData = false;        // the core has made a sound since the last clear
    bool _EnableSetData = false;  // the clip holds more than silence
    bool _Played = false;
    bool _Playing = false;
    bool _OldSkipFrame = false;
    int _AudioFadeFrameTimer = 0;
    float _Volume = 1;
    bool _MuteAudio = false;
    bool _Redo = false;

    EmuraterWave _EmuraterWave;
    EmuraterTexture _EmuraterTexture;
    std::vector<std::int16_t> _NativeBuff;
    std::vector<float> _AudioClearBufferles;
};

}  // namespace QX_Application

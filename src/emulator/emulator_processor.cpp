/*
 * Drives the emulator core one frame at a time and carries its output to a texture and a looping
 * audio clip. Process passes the input on, steps the core, pulls sound when a chunk is due, writes
 * it to the ring and then uploads the picture. The audio stages share the timer, the slot counter
 * and the wait counter, and ClearAudioBuffer resets these together so that playback can start over
 * from slot 0. Init must run before any step, because it supplies the texture, player, clip and
 * buffers.
 */
#include "emulator/emulator_processor.h"

#include <algorithm>

#include "emulator/morvane_emulator.h"
#include "framework/log/debug_log_wrapper.h"
#include "framework/sound/sound_manager.h"

namespace QX_Application {
namespace {

constexpr float ChunkTime = 1.0F / EmuraterProcesser::SamplePerSecond;

// The 16-bit range is uneven, so each sign has its own divisor: 32767 becomes 1 and -32768 becomes
// -1.
float ToWave(std::int16_t sample) {
    return sample / (sample > 0 ? 32767.0F : 32768.0F);
}

}  // namespace

void EmuraterProcesser::Init(bool network, std::shared_ptr<engine::Texture> texture, engine::AudioPlayer& audioSource,
                             std::shared_ptr<engine::AudioClip> audioClip, std::uint32_t samplingSecond,
                             std::uint32_t samplingRate, std::uint32_t samplingBit, std::uint32_t channel) {
    MorvaneEmurater::MORVANE_Start();

    _Network = network;
    _Texture = std::move(texture);
    _AudioSource = audioSource;
    _AudioClip = std::move(audioClip);
    _SamplingSecond = samplingSecond;
    _SamplingRate = samplingRate;
    _SamplingBit = samplingBit;
    _NumOfChannel = channel;
    // At 48000 Hz a chunk has 2400 frames, which is 4800 interleaved stereo values.
    _NumOfSample = static_cast<int>(samplingRate) / SamplePerSecond;

    _EmuraterWave._Waves.assign(Channel2 * _NumOfSample, 0);
    // The core always writes stereo.
    _NativeBuff.assign(std::max(channel, Channel2) * _NumOfSample, 0);
    // As long as the whole clip, so that a single write at position 0 silences every slot.
    _AudioClearBufferles.assign(_AudioClip->GetFrames() * engine::AudioClip::Channels, 0);
}

bool EmuraterProcesser::Process(std::uint32_t& nowFrameInput, float& nowFrameUpdateTime, int emuraterFrameState,
                                bool pause, std::uint32_t controllerInput, float updateTime) {
    nowFrameInput = 0;
    // Until playback runs, chunks are timed by the nominal 1/60 second instead of the measured
    // time.
    nowFrameUpdateTime = _Playing ? updateTime : NominalFrameTime;

    const bool skipFrame = emuraterFrameState == SkipFrameState;
    // The frame after a skip frame is treated as skipped for sound too.
    const bool audioSkip = _OldSkipFrame || skipFrame;
    _OldSkipFrame = skipFrame;

    const bool stepped = !pause && ApplyController(nowFrameInput, emuraterFrameState, controllerInput);
    bool sampling = false;
    if (stepped) {
        MorvaneEmurater::MORVANE_StepFrame();
        sampling = AudioProcess(_EmuraterWave, false, audioSkip, nowFrameUpdateTime);
    }
    // Runs even when the core did not step, because a pause has to empty the ring and the volume
    // is set here.
    AudioApply(_Redo, pause, sampling, emuraterFrameState, audioSkip, _EmuraterWave);

    GraphicProcess(_EmuraterTexture, _TimeStamp);
    if (!_Redo) GraphicApply(_EmuraterTexture);
    return stepped;
}

// Every path returns true, so in Process only a pause holds the core back. A skip frame outside of
// sending returns before the buttons are set and reports an input of 0.
bool EmuraterProcesser::ApplyController(std::uint32_t& nowFrameInput, int emuraterFrameState,
                                        std::uint32_t controllerInput) {
    nowFrameInput = 0;
    const bool sending = _Network && _EnableSendController;
    // Before a match too: a board that is not run never ends its warm-up.
    if (!sending && emuraterFrameState == SkipFrameState) return true;

    // A frame that is run again takes the given word as it is, without a new exchange or mask.
    nowFrameInput = sending && !_Redo ? ExchangeInput(controllerInput) : controllerInput;
    MorvaneEmurater::MORVANE_SetButtons(nowFrameInput);
    return true;
}

std::uint32_t EmuraterProcesser::ExchangeInput(std::uint32_t controllerInput) const {
    if (!_InputExchange) return 0;
    // The host supplies player 1's bits and the other side player 2's, so neither can press the
    // other's buttons.
    return _InputExchange(controllerInput & (_Host ? MORVANT_P1_BUTTON_MASK : MORVANT_P2_BUTTON_MASK));
}

// A chunk is due once more than 50 ms have gathered; a skip frame pulls one at once. The result
// stays false until the core has made its first non-zero sample, so leading silence does not start
// playback.
bool EmuraterProcesser::AudioProcess(EmuraterWave& wave, bool /*pause*/, bool skipFrame, float updateTime) {
    _Timer += updateTime;
    if (_Timer <= ChunkTime && !skipFrame) return false;

    MorvaneEmurater::MORVANE_GetAudio(_NativeBuff.data(), _NumOfSample);
    if (!_Redo && !skipFrame) {
        wave._Waves.resize(_NativeBuff.size());
        std::ranges::transform(_NativeBuff, wave._Waves.begin(), ToWave);
        _SetData = _SetData || std::ranges::any_of(_NativeBuff, [](std::int16_t sample) { return sample != 0; });
    }
    // Subtracting keeps the remainder: three steps of 20 ms give 60 ms, one chunk is taken and 10
    // ms count towards the next.
    _Timer -= ChunkTime;
    return _SetData;
}

void EmuraterProcesser::AudioApply(bool redo, bool pause, bool sampling, int emuraterFrameState, bool audioSkip,
                                   const EmuraterWave& wave) {
    const bool skip = emuraterFrameState == SkipFrameState || audioSkip;
    if (sampling && !redo && !skip) {
        WriteChunk(wave);
        if (_WaitCounter == WaitFrame) StartPlayback();
        // The counter goes one past WaitFrame and stops there. If it stayed at WaitFrame, each
        // later chunk would start playback again.
        if (_WaitCounter <= WaitFrame) ++_WaitCounter;
    }
    if (pause || skip) ClearAudioBuffer();
    ApplyVolume();
}

void EmuraterProcesser::WriteChunk(const EmuraterWave& wave) {
    // Writing under the play cursor would be heard as a click, so such a chunk is dropped. A cursor that stands
    // still is in nobody's way: playback starts again from the first slot.
    const int ahead = GetAudioSourceTime() - GetAudioSetTime();
    const bool busy = _Playing && ahead >= 0 && ahead < std::ssize(wave._Waves);
    if (!busy) {
        _AudioClip->SetData(wave.Waves(), GetAudioSetTime());
        _EnableSetData = true;
    }

    // Moves on even when the chunk was dropped, so the write position keeps pace with time. A clip
    // of 2 seconds has 40 slots, and slot 39 is followed by slot 0.
    if (++_OffsetCounter >= static_cast<int>(_SamplingSecond) * SamplePerSecond) {
        _OffsetCounter = 0;
        _SetBuffLoop = true;
    }
}

// The cursor goes back to 0 because the ring was refilled from its first slot. Play is used only
// the first time; later starts follow the Pause in ClearAudioBuffer and so use UnPause.
void EmuraterProcesser::StartPlayback() {
    _AudioSource->SetVolume(0);
    _AudioSource->SetCursor(0);
    if (_Played) {
        _AudioSource->UnPause();
        DebugLogWapper::Log("--->Audio UnPause");
    } else {
        _AudioSource->Play();
        DebugLogWapper::Log("--->Audio Play");
    }
    _Played = true;
    _Playing = true;
    _AudioFadeFrameTimer = AudioFadeFrameTimer;
}

// After a start the factor is 0, 0.2, 0.4, 0.6 and 0.8 in successive steps, then the full volume
// applies. Muting does not stop the fade from counting down.
void EmuraterProcesser::ApplyVolume() {
    float ratio = _MuteAudio ? 0 : _Volume;
    if (_AudioFadeFrameTimer > 0) {
        ratio *= static_cast<float>(AudioFadeFrameTimer - _AudioFadeFrameTimer) / AudioFadeFrameTimer;
        --_AudioFadeFrameTimer;
    }
    _AudioSource->SetVolume(SoundManager::CalcGetVolume(ratio));
}

void EmuraterProcesser::ClearAudioBuffer() {
    if (_Playing) {
        _AudioSource->SetVolume(0);
        _AudioSource->Pause();
    }
    // A long pause calls this in each step, so the clip is overwritten only if something was
    // written since the last clear.
    if (_EnableSetData) _AudioClip->SetData(_AudioClearBufferles, 0);
    _EnableSetData = false;
    _Playing = false;
    _Timer = 0;
    _OffsetCounter = 0;
    _WaitCounter = 0;
    _SetData = false;
}

bool EmuraterProcesser::GraphicProcess(EmuraterTexture& texture, std::uint64_t /*timeStamp*/) {
    texture._Pixels = MorvaneEmurater::MORVANE_GetFrameBuffer();
    return true;
}

void EmuraterProcesser::GraphicApply(const EmuraterTexture& texture) {
    // Without a frame buffer the texture keeps its last picture.
    if (texture.Pixels() != nullptr) _Texture->Upload({texture.Pixels(), MORVANE_FRAMEBUFFERSIZE});
}

// Each nibble is one decimal digit, lowest first: 0x1234 gives 4 + 30 + 200 + 1000 = 1234, and
// 0x1A gives 10 + 10 = 20.
std::uint32_t EmuraterProcesser::ConvertBCDToDecimalFormat(std::uint32_t bcd) {
    std::uint32_t decimal = 0;
    for (std::uint32_t place = 1; bcd != 0; bcd >>= 4, place *= 10) decimal += (bcd & 0xF) * place;
    return decimal;
}

std::uint32_t EmuraterProcesser::ConvertDecimalToBCDFormat(std::uint32_t decimal) {
    // Eight digits fill the 32 bits; a ninth would need a shift by 32, which is undefined.
    decimal = std::min(decimal, 99'999'999U);
    std::uint32_t bcd = 0;
    for (int shift = 0; decimal != 0; decimal /= 10, shift += 4) bcd |= decimal % 10 << shift;
    return bcd;
}

}  // namespace QX_Application

/*
 * Plays samples through a buffer that two threads share: `Play` fills it under the device's lock,
 * and SDL holds the same lock while its own thread empties it through `Feed`. A `_Device` of 0
 * means that there is no output, so sound is dropped until `Handle` hears of a new one.
 */
#include "host/desktop/sound_device.h"

#include <utility>

#include "engine/audio/mixer.h"

namespace host {
namespace {

constexpr Uint16 FramesPerRequest = 512;

void Feed(void* buffer, Uint8* bytes, int length) {
    // SDL counts bytes, the buffer floats: 512 stereo frames are 4096 bytes, or 1024 floats.
    static_cast<DriftBuffer*>(buffer)->Read({reinterpret_cast<float*>(bytes), length / sizeof(float)});
}

}  // namespace

SoundDevice::SoundDevice() {
    if (_Audio) Open();
}

SoundDevice::~SoundDevice() {
    Close();
}

void SoundDevice::Open() {
    const SDL_AudioSpec format{.freq = engine::Mixer::SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = engine::AudioClip::Channels,
                               .samples = FramesPerRequest,
                               .callback = Feed,
                               .userdata = &_Buffer};
    _Device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    // SDL opens a device paused.
    if (_Device != 0) SDL_PauseAudioDevice(_Device, SDL_FALSE);
}

void SoundDevice::Close() {
    if (_Device != 0) SDL_CloseAudioDevice(std::exchange(_Device, 0));
}

void SoundDevice::Handle(const SDL_Event& event) {
    const bool lost = event.type == SDL_AUDIODEVICEREMOVED && event.adevice.which == _Device;
    // Here `which` would be an index, not a device id, so it is not compared.
    const bool offered = event.type == SDL_AUDIODEVICEADDED && _Device == 0;
    if (!(lost || offered) || event.adevice.iscapture != 0) return;
    Close();
    Open();
}

void SoundDevice::Play(std::span<const float> samples) {
    if (_Device == 0) return;
    SDL_LockAudioDevice(_Device);
    _Buffer.Write(samples);
    SDL_UnlockAudioDevice(_Device);
}

}  // namespace host

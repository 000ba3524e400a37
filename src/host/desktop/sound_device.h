#pragma once

#include <span>

#include "host/desktop/drift_buffer.h"
#include "host/sdl_subsystem.h"

namespace host {

/// The system's default sound output. Where there is none, it takes the sound and stays silent.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Follows outputs that are plugged in and out.
    void Handle(const SDL_Event& event);
    /// Interleaved stereo at the mixer's rate.
    void Play(std::span<const float> samples);

private:
    void Open();
    void Close();

    SdlSubsystem _Audio{SDL_INIT_AUDIO};
    /// Shared with the device's thread, under the device's lock.
    DriftBuffer _Buffer;
    SDL_AudioDeviceID _Device = 0;
};

}  // namespace host

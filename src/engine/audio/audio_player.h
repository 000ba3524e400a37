#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time. Its cursor advances with the frame time, with or without a sound device.
class AudioPlayer : public Component {
public:
    /// Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& GetClip() const { return _Clip; }
    void SetLoop(bool loop) { _Loop = loop; }
    bool IsLoop() const { return _Loop; }
    /// A linear factor.
    void SetVolume(float volume) { _Volume = volume; }
    float GetVolume() const { return _Volume; }

    /// Plays from the cursor, or again from the start when already playing. Without a clip nothing happens.
    void Play();
    /// Also returns the cursor to the start, as the end of a clip that does not loop does.
    void Stop();
    void Pause();
    /// Continues after `Pause`.
    void UnPause();
    bool IsPlaying() const { return _State == State::Playing; }

    /// The next frame of the clip to be mixed.
    int GetCursor() const { return _Cursor; }
    void SetCursor(int frame);

protected:
    void Awake() override;

private:
    friend class Mixer;
    enum class State { Stopped, Playing, Paused };

    void AddTo(std::span<float> mix);

    std::shared_ptr<const AudioClip> _Clip;
    State _State = State::Stopped;
    int _Cursor = 0;
    float _Volume = 1;
    bool _Loop = false;
};

}  // namespace engine

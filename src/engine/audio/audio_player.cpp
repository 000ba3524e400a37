/*
 * Keeps the playing state and cursor of one clip and adds its samples to a buffer on request.
 * Awake registers the player with the mixer, which then calls AddTo for each stretch of sound.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

void AudioPlayer::Awake() {
    Engine::Current().GetMixer().Add(*this);
}

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stopping also resets the cursor, which could lie beyond the end of the new clip.
    Stop();
    _Clip = std::move(clip);
}

void AudioPlayer::Play() {
    // AddTo relies on a playing clip having frames: an empty one that loops would never use up the
    // mix.
    if (!_Clip || _Clip->GetFrames() == 0) return;
    if (IsPlaying()) _Cursor = 0;
    _State = State::Playing;
}

void AudioPlayer::Stop() {
    _State = State::Stopped;
    _Cursor = 0;
}

void AudioPlayer::Pause() {
    if (IsPlaying()) _State = State::Paused;
}

void AudioPlayer::UnPause() {
    if (_State == State::Paused) _State = State::Playing;
}

void AudioPlayer::SetCursor(int frame) {
    _Cursor = _Clip && frame > 0 && frame < _Clip->GetFrames() ? frame : 0;
}

void AudioPlayer::AddTo(std::span<float> mix) {
    while (IsPlaying() && !mix.empty()) {
        // Takes what is left of the clip or of the mix, whichever is shorter. A looping clip of
        // 100 frames fills a mix of 250 in steps of 100, 100 and 50.
        const int frames = std::min(_Clip->GetFrames() - _Cursor, static_cast<int>(mix.size()) / AudioClip::Channels);
        const std::size_t first = _Cursor * AudioClip::Channels;
        const std::size_t count = frames * AudioClip::Channels;
        for (std::size_t i = 0; i < count; ++i) mix[i] += _Clip->GetSample(first + i) * _Volume;
        mix = mix.subspan(count);

        _Cursor += frames;
        if (_Cursor < _Clip->GetFrames()) continue;
        _Cursor = 0;
        if (!_Loop) Stop();
    }
}

}  // namespace engine

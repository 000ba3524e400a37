/*
 * Plays clips on a pool of audio players gathered at start-up. A request only leaves a command on
 * a player; the next Calc carries it out, moves the fade on and watches for the end of the sound.
 * Init must come before the first request, and Calc belongs in every frame, since fades advance by
 * the frame's time. Volumes are kept with the resources, so a player picks up a change in its next
 * Calc.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace QX_Framework {

void PlaySE(MenuSound sound) {
    PlaySE(SoundManager::Instance().GetDefaultSE(sound));
}

void PlaySE(int resourceID) {
    SoundManager::Instance().Play(resourceID);
}

SoundManager& SoundManager::Instance() {
    return engine::RunLocal<SoundManager>();
}

void SoundManager::Init(engine::Node& audioSourceObject, const AudioClips& audioClips,
                        std::span<const AudioType> audioTypes) {
    for (const auto& component : audioSourceObject.GetComponents()) {
        if (auto* player = dynamic_cast<engine::AudioPlayer*>(component.get())) _AudioSrc.emplace_back(*player);
    }
    for (int id = 0; id < std::ssize(audioClips); ++id) {
        // Both lists are read with the same index, so there must be at least as many types as
        // clips.
        _AudioRes.try_emplace(id, AudioResourceObject{audioClips[id], audioTypes[id]});
    }
}

void SoundManager::Calc() {
    for (AudioSourceObject& source : _AudioSrc) source.Calc();
}

void SoundManager::Term() {
    for (AudioSourceObject& source : _AudioSrc) source.Term();
    _AudioSrc.clear();
}

int SoundManager::Play(int resourceID, bool loop, float fadeTime) {
    const auto resource = _AudioRes.find(resourceID);
    // A player with a fresh command stays idle until the next Calc. Without the second test, two
    // requests in one frame would get the same player.
    const auto source = std::ranges::find_if(_AudioSrc, [](const AudioSourceObject& candidate) {
        return candidate.GetStatus() == Status::Non && !candidate.IsCommandWait();
    });
    if (resource == _AudioRes.end() || source == _AudioSrc.end()) return NoPlayID;
    source->Play(resource->second, loop, fadeTime);
    return static_cast<int>(source - _AudioSrc.begin());
}

// A play id names a place in the pool, not one playback: once a sound has ended, the same id
// belongs to whatever plays there next.
void SoundManager::Stop(int playID, float fadeTime) {
    if (playID >= 0 && playID < std::ssize(_AudioSrc)) _AudioSrc[playID].Stop(fadeTime);
}

void SoundManager::SetVolume(float bgmVolume, float seVolume) {
    for (auto& [id, resource] : _AudioRes) resource.volume = resource.type == AudioType::BGM ? bgmVolume : seVolume;
}

float SoundManager::CalcGetVolume(float volLvRatio) {
    if (volLvRatio <= 0) return 0;
    if (volLvRatio >= 1) return 1;
    // Level 0.5 gives 10^-0.5, about 0.316, and 0.25 gives 0.1. Zero is handled above, as it would
    // divide by zero here.
    return std::pow(10.0F, -0.5F * std::log2(1 / volLvRatio));
}

void SoundManager::AudioSourceObject::Term() {
    if (_AudioSrc) _AudioSrc->Destroy();
    _AudioSrc = nullptr;
}

void SoundManager::AudioSourceObject::Play(const AudioResourceObject& resource, bool loop, float fadeTime) {
    _AudioRes = &resource;
    _Loop = loop;
    _EndWait = false;
    Issue(Command::Play, fadeTime);
}

void SoundManager::AudioSourceObject::Stop(float fadeTime) {
    Issue(Command::Stop, fadeTime);
}

// There is room for one command, so a later one in the same frame replaces the earlier.
void SoundManager::AudioSourceObject::Issue(Command command, float fadeTime) {
    _Command = command;
    _FadeTimer = fadeTime;
    _Timer = 0;
}

void SoundManager::AudioSourceObject::Calc() {
    const Command command = std::exchange(_Command, Command::Non);
    if (command == Command::Play) {
        _Status = Status::Play;
        _StopReserve = false;
    } else if (command == Command::Stop) {
        _StopReserve = true;
        engine::Log("AudioCommandStop");
    }

    // An end noticed in one Calc frees the player in the next.
    if (std::exchange(_EndWait, false)) {
        _Status = Status::Non;
    } else if (_Status == Status::Play) {
        Drive(command == Command::Play);
    }
}

void SoundManager::AudioSourceObject::Drive(bool start) {
    engine::AudioPlayer& player = *_AudioSrc;
    const float level = _AudioRes->volume * AdvanceFade();
    player.SetVolume(CalcGetVolume(level));
    if (start) {
        player.SetClip(_AudioRes->clip);
        player.SetLoop(_Loop);
        player.Play();
    }

    // A fade-out ends at exactly 1 - 1 = 0, so the comparison is reliable. A resource whose volume
    // is 0 stops at once, whatever the fade.
    if (_StopReserve && level == 0) {
        engine::Log("AudioStop");
        player.Stop();
        _EndWait = true;
    } else if (!player.IsPlaying() && player.GetCursor() == 0) {
        // A player that is silent with its cursor elsewhere is not taken as finished and keeps its
        // place.
        _EndWait = true;
    }
}

float SoundManager::AudioSourceObject::AdvanceFade() {
    _Timer += _FadeTimer > 0 ? engine::DeltaTime() : 0;
    // A length of zero marks the fade as over, so progress stays at 1 from here on. With a fade of
    // 2 seconds, half a second in gives progress 0.25: a starting sound is at 0.25 of its level, a
    // stopping one at 0.75.
    if (_Timer >= _FadeTimer) _FadeTimer = 0;
    const float progress = _FadeTimer > 0 ? _Timer / _FadeTimer : 1;
    return _StopReserve ? 1 - progress : progress;
}

}  // namespace QX_Framework

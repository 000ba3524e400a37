#pragma once

#include <span>
#include <string_view>

#include "standin/game/state.h"

namespace standin {

struct Tune;

/// Music, engines and effects. It follows the state and keeps its own time, so the game never depends on when, or
/// whether, sound is asked for.
class Synthesiser {
public:
    /// Fills `samples` with interleaved stereo frames.
    void Render(const State& state, std::span<std::int16_t> samples);

private:
    struct Voice {
        void Strike(int note);
        /// Acts on one character of a line of notes.
        void Follow(char step, int root);
        /// The next sample of a pulse wave that fades by the factor `decay`.
        float Next(float width, float decay);

        float phase = 0;
        float pitch = 0;  // periods a sample
        float level = 0;
        float smoothed = 0;
    };

    struct EffectVoice {
        Voice voice;
        int heardFrame = 0;
        int position = -1;  // in samples; -1 while silent
    };

    struct Engine {
        float phase = 0;
        float pitch = 0;
        float level = 0;
        float smoothed = 0;
        float rush = 0;
    };

    struct Stereo {
        float left = 0;
        float right = 0;
    };

    void Listen(const State& state, bool muted);
    void PlayStep(int step);
    Stereo NextMusic(float noise);
    float NextEffects(float noise);
    static float NextEngine(Engine& engine, const Rider& rider, bool running, float noise);

    const Tune* _Tune = nullptr;
    int _TunePosition = 0;
    Voice _Melody, _Bass, _Arpeggio, _Kick;
    float _Snare = 0;
    float _Hat = 0;
    int _Noise = 0;
    std::array<EffectVoice, static_cast<std::size_t>(Cue::Count)> _Effects{};
    std::array<Engine, PlayerCount> _Engines{};
};

}  // namespace standin

/*
 * Turns the game's state into interleaved stereo sound. Render first has Listen compare the state
 * with what was last heard, which picks the tune and rewinds effects that have a new cue. It then
 * mixes music, effects and one engine per player, a frame at a time. Voices, phases and positions
 * persist between calls, so one buffer carries on where the last one ended. The state is only
 * read.
 */
#include "standin/audio/synthesiser.h"

#include <cmath>

#include "standin/audio/tunes.h"
#include "standin/game/course.h"
#include "standin/game/riding.h"
#include "standin/game/settings.h"

namespace standin {
namespace {

constexpr float Rate = +MORVANE_SAMPLINGRATE;
constexpr int FreshCueFrames = 12;
constexpr int GearSpeed = 80 * SpeedUnit;

/// Stops at silence, short of the denormal numbers that are slow to multiply.
float Fade(float level, float factor) {
    return level > 1e-4f ? level * factor : 0;
}

void Glide(float& value, float target, float share) {
    const float gap = target - value;
    // Closing a share of the gap takes very long to arrive, so the last sliver is snapped.
    // NextEngine needs this to see a level of exactly 0 and stop working.
    value = std::abs(gap) < 1e-7f ? target : value + gap * share;
}

void Advance(float& phase, float pitch) {
    phase += pitch;
    // One subtraction is enough only while the pitch stays below one period a sample.
    if (phase >= 1) phase -= 1;
}

const Tune* TuneFor(const State& state) {
    // Silence here means that the tune changes when the race begins, so Listen starts it from its
    // first step.
    if (state.screen == Screen::Countdown) return nullptr;
    if (state.screen != Screen::Race && state.screen != Screen::Demo) return &TitleTune;
    const auto rider = std::ranges::find(state.riders, Seat::Riding, &Rider::seat);
    return rider == state.riders.end() ? nullptr : &RaceTunes[StageAt(rider->z) % RaceTunes.size()];
}

/// The note climbs through each gear and drops at the change.
float EngineHertz(const Rider& rider) {
    if (rider.speed == 0) return rider.Holds(MORVANE_P1_BUTTONA) ? 130 : 48;
    const int gear = std::min(rider.speed / GearSpeed, 3);
    // At 200 * SpeedUnit the gear is 2 and the note 62 + 32 + 75 * 40 / 80 = 131.5 Hz. Just under
    // 80 * SpeedUnit it nears 137 Hz, and at the change it drops to 78.
    return 62 + 16 * gear + 75.0f * (rider.speed - gear * GearSpeed) / GearSpeed;
}

std::int16_t ToSample(float value) {
    return static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767);
}

}  // namespace

void Synthesiser::Voice::Strike(int note) {
    // Note 69 is 440 Hz and 12 notes double the pitch, so 57 gives 220 Hz. The phase is left to
    // run on.
    pitch = 440 / Rate * std::exp2((note - 69) / 12.0f);
    level = 1;
}

void Synthesiser::Voice::Follow(char step, int root) {
    if (step == '.') {
        level = 0;
    } else if (step != '-') {
        // With root 57, 'm' strikes 57 + 12 = 69. A '-' reaches neither branch, so the old note
        // goes on fading.
        Strike(root + step - 'a');
    }
}

float Synthesiser::Voice::Next(float width, float decay) {
    Advance(phase, pitch);
    level = Fade(level, decay);
    // The two heights average to zero: a width of 0.25 gives 1.5 for a quarter of the period and
    // -0.5 for the rest. The glide then rounds the edges.
    Glide(smoothed, (phase < width ? 1 - width : -width) * 2 * level, 0.3f);
    return smoothed;
}

void Synthesiser::Render(const State& state, std::span<std::int16_t> samples) {
    const bool muted = state.screen == Screen::Boot || (state.IsAttracting() && !Settings(state.memory).demoSound);
    Listen(state, muted);
    const bool onRoad =
        !muted && (state.screen == Screen::Demo || state.screen == Screen::Countdown || state.screen == Screen::Race);

    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        _Noise = (_Noise + 1) % FrameWrap;
        const float noise = Hash(_Noise) % 2001 / 1000.0f - 1;
        const Stereo music = NextMusic(noise);
        float middle = NextEffects(noise);
        for (int player = 0; player < PlayerCount; ++player) {
            const Rider& rider = state.riders[player];
            // A rider who should not be heard still gets a call, so that the engine glides to
            // silence instead of being cut off.
            middle += NextEngine(_Engines[player], rider, onRoad && rider.seat == Seat::Riding, noise);
        }
        samples[i] = ToSample(music.left + middle);
        samples[i + 1] = ToSample(music.right + middle);
    }
}

void Synthesiser::Listen(const State& state, bool muted) {
    if (const Tune* tune = muted ? nullptr : TuneFor(state); tune != _Tune) {
        _Tune = tune;
        _TunePosition = 0;
    }
    // Behind the title and the score table the demonstration rides unheard.
    const bool coinsOnly = muted || state.screen == Screen::Title || state.screen == Screen::Ranking;
    for (std::size_t cue = 0; cue < _Effects.size(); ++cue) {
        EffectVoice& effect = _Effects[cue];
        const int frame = state.cueFrames[cue];
        const bool fresh = frame != effect.heardFrame && frame > 0 && frame > state.frame - FreshCueFrames;
        if (fresh && (!coinsOnly || static_cast<Cue>(cue) == Cue::Coin)) effect.position = 0;
        // Noted even when the cue was muted or stale, so that it cannot sound later.
        effect.heardFrame = frame;
    }
}

void Synthesiser::PlayStep(int step) {
    const Chord chord = _Tune->bars[step / BarSteps];
    const int beat = step % BarSteps;
    const int root = _Tune->key + chord.root;
    _Melody.Follow(_Tune->melody[step], _Tune->key);
    _Bass.Follow(_Tune->bass[beat], root - 12);
    // Root, third, fifth and octave in turn: the chord {-4, 4} in key 57 gives notes 65, 69, 72
    // and 77.
    _Arpeggio.Strike(root + 12 + std::array{0, chord.third, 7, 12}[beat % 4]);

    const char drum = _Tune->drums[beat];
    if (drum == 'k') _Kick.Strike(52);
    if (drum == 's') _Snare = 1;
    if (drum == 'h') _Hat = 1;
}

Synthesiser::Stereo Synthesiser::NextMusic(float noise) {
    if (!_Tune) return {};
    // Position 0 starts a step, so a tune that Listen has just set sounds at once.
    if (_TunePosition % _Tune->stepSamples == 0) PlayStep(_TunePosition / _Tune->stepSamples);
    _TunePosition = (_TunePosition + 1) % (static_cast<int>(_Tune->melody.size()) * _Tune->stepSamples);

    // The kick falls from note 52, about 165 Hz, to its floor of 40 Hz in roughly 2400 samples.
    _Kick.pitch = std::max(_Kick.pitch * 0.9994f, 40 / Rate);
    _Snare = Fade(_Snare, 0.9996f);
    _Hat = Fade(_Hat, 0.998f);
    const float middle =
        0.085f * _Bass.Next(0.35f, 0.99988f) + 0.13f * _Kick.Next(0.5f, 0.9995f) + 0.1f * _Snare * noise;
    const float melody = 0.075f * _Melody.Next(0.25f, 0.99996f);
    const float shimmer = 0.035f * _Arpeggio.Next(0.5f, 0.9997f) + 0.05f * _Hat * noise;
    return {middle + melody + 0.4f * shimmer, middle + 0.7f * melody + shimmer};
}

float Synthesiser::NextEffects(float noise) {
    float sum = 0;
    for (std::size_t cue = 0; cue < _Effects.size(); ++cue) {
        auto& [voice, heardFrame, position] = _Effects[cue];
        if (position < 0) continue;
        const Effect& effect = Effects[cue];
        const int length = static_cast<int>(effect.notes.size()) * effect.stepSamples;
        if (position % effect.stepSamples == 0) voice.Follow(effect.notes[position / effect.stepSamples], effect.key);
        // Fades the last step to nothing. Coin lasts 7 * 2200 = 15400 samples, so at position
        // 14300 the release is 0.5.
        const float release = std::min(1.0f, static_cast<float>(length - position) / effect.stepSamples);
        sum += 0.14f * release * std::lerp(voice.Next(0.5f, 0.99994f), 1.5f * noise * voice.level, effect.noise);
        if (++position == length) position = -1;
    }
    return sum;
}

float Synthesiser::NextEngine(Engine& engine, const Rider& rider, bool running, float noise) {
    const bool boosting = rider.boostFrames > 0;
    const bool open = boosting || rider.Holds(MORVANE_P1_BUTTONA);
    Glide(engine.level, !running ? 0 : open ? 0.085f : 0.05f, 0.001f);
    if (engine.level == 0) return 0;

    Glide(engine.pitch, EngineHertz(rider) / Rate, 0.0006f);
    Glide(engine.rush, boosting || (IsOffRoad(rider) && rider.speed > 0) ? 1.6f : 0.25f, 0.0005f);
    // Two firings to a period, of unequal strength, give the growl an octave under the note.
    Advance(engine.phase, engine.pitch / 2);
    const float saw = engine.phase < 0.5f ? 4 * engine.phase - 1 : (4 * engine.phase - 3) * 0.6f;
    Glide(engine.smoothed, saw + noise * engine.rush, 0.2f);
    return engine.smoothed * engine.level;
}

}  // namespace standin

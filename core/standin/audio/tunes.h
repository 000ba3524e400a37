#pragma once

#include <array>
#include <string_view>

#include "standin/game/state.h"

/// The music and the effects. In a line of notes one character is one step: 'a' is the root and each later letter a
/// semitone higher, '-' holds the note and '.' rests.
namespace standin {

constexpr int BarSteps = 16;

struct Chord {
    int root;  // semitones from the key
    int third;
};

struct Tune {
    int key;  // MIDI note
    int stepSamples;
    std::array<Chord, 8> bars;
    std::string_view melody;
    std::string_view bass;   // one bar, from the chord's root
    std::string_view drums;  // one bar: kick, snare, hat
};

constexpr Tune TitleTune{
    57,
    6600,
    {{{0, 3}, {-4, 4}, {3, 4}, {-2, 4}, {0, 3}, {-4, 4}, {-7, 3}, {-5, 4}}},
    "m-----t-----r-p-"
    "p-------m---...."
    "p-----t-----w-t-"
    "r-----------...."
    "m-----t-----y-w-"
    "u-------t---p---"
    "r-----u---t-r-p-"
    "o-------l---....",
    "a--a--a-a--a--m-",
    "k...h...s...h..h",
};

/// The stages take turns with these.
constexpr std::array<Tune, 2> RaceTunes{{
    {
        57,
        4800,
        {{{0, 3}, {0, 3}, {-4, 4}, {-2, 4}, {0, 3}, {3, 4}, {-4, 4}, {-5, 4}}},
        "m--m--p-t--r-p-r"
        "--t-m---....h-k-"
        "m--m--p-u--t-p-t"
        "--r-o---k---o-r-"
        "y--w--t-w--t-r-p"
        "--t-w---..t-w-y-"
        "u--t--p-m--p-u-y"
        "x-------t---o-l-",
        "a.ama.ama.ama.hm",
        "k.h.s.h.k.khs.hh",
    },
    {
        60,
        4600,
        {{{-4, 4}, {-2, 4}, {0, 3}, {0, 3}, {-7, 3}, {-5, 3}, {-4, 4}, {-2, 4}}},
        "p-m-p-u---t-p---"
        "r-o-r-w---u-r---"
        "t-----p-m---k-m-"
        "--------..m-o-p-"
        "r--p--m-i---m-r-"
        "t--r--o-k---o-t-"
        "u--t--u-y---u-p-"
        "w-------r-t-u-w-",
        "aa.am.a.aa.am.ah",
        "k.hhs.hkk.hhs.hs",
    },
}};

struct Effect {
    int key;
    int stepSamples;
    std::string_view notes;
    float noise = 0;  // the share of noise in the sound
};

constexpr std::array<Effect, static_cast<std::size_t>(Cue::Count)> Effects{{
    {79, 2200, "ahfm---"},                 // Coin
    {69, 2400, "aehmqty--"},               // Start
    {69, 2400, "a---"},                    // Beep
    {81, 2400, "a-----------"},            // Go
    {88, 1300, "af-"},                     // Gem
    {76, 1100, "adhmpt--", 0.3f},          // Close
    {45, 1100, "acegikmoqsuwy---", 0.7f},  // Turbo
    {36, 1500, "mhda--", 0.6f},            // Bump
    {30, 2600, "ytokhfdca---", 0.85f},     // Crash
    {72, 3400, "aeh.ehm.hmq---"},          // Checkpoint
    {57, 7000, "mkhfdca---"},              // TimeUp
    {67, 5200, "aehm-hm-oq-m-t------"},    // Goal
}};

}  // namespace standin

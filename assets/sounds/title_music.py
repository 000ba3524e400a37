"""The title music: sixteen bars in A minor that loop. The argument is the folder to write to."""

import sys
from functools import cache
from itertools import cycle
from operator import mul
from pathlib import Path

from synth import Track, glide, high_pass, layer, low_pass, noise, pitch, samples, scale, shape, tone, waveform

STEP = 60 / 128 / 4  # A sixteenth note; a whole number of samples.
BAR = 16 * STEP
CHORUS = 8  # The bar at which the second half opens up.

# Name: (bass note, the notes of the pad and the arpeggio).
CHORDS = {
    "Am": ("A1", "A3 C4 E4 B4"),
    "F": ("F1", "A3 C4 F4 A4"),
    "C": ("C2", "G3 C4 E4 G4"),
    "G": ("G1", "G3 B3 D4 G4"),
    "Dm": ("D2", "A3 D4 F4 A4"),
    "Em": ("E2", "G3 B3 E4 G4"),
    "E": ("E2", "G#3 B3 E4 B4"),
}
HARMONY = "Am Am F F  C C G G  F G Am C  Dm F Em E".split()
# One bar a line, as note:sixteenths; "-" is a rest.
MELODY = """
    E5:6 D5:2 E5:4 A4:4
    -:4 A4:2 B4:2 C5:3 D5:3 E5:2
    C5:6 A4:10
    -:4 A4:2 C5:2 F5:3 E5:3 C5:2
    E5:6 D5:2 E5:4 G5:4
    E5:8 -:2 C5:2 D5:2 E5:2
    D5:6 B4:10
    -:4 B4:2 C5:2 D5:3 E5:3 G5:2
    A5:6 G5:2 A5:4 C6:4
    B5:6 G5:6 D5:4
    E5:3 A5:3 B5:2 C6:4 B5:2 A5:2
    G5:6 E5:8 -:2
    F5:6 E5:2 F5:4 A5:4
    C6:6 A5:6 F5:4
    G5:3 E5:3 G5:2 B5:8
    G#5:6 E5:4 B4:4 -:2
"""
ARPEGGIO = [0, 2, 1, 3, 2, 1, 3, 2]
BASS_FIGURE = [(1, 0.09), (1, 0.18), (2, 0.24), (1, 0.24)]  # Frequency ratio and gain of a beat's four notes.


def pumped(sound):
    """Gives way to the kick on every beat and swells back."""
    beat, dip = samples(4 * STEP), samples(0.008)
    gains = [0.35 + 0.65 * min(1, i / (0.55 * beat)) for i in range(beat - dip)]
    gains += [1 - 0.65 * i / dip for i in range(dip)]
    return list(map(mul, sound, cycle(gains)))


@cache
def pad_voice(note, detune):
    return tone(waveform(9), pitch(note) * detune, BAR + 0.1)


@cache
def pad(chord, detune):
    return shape(pumped(layer(*(pad_voice(note, detune) for note in chord.split()))), attack=0.08, release=0.15)


@cache
def bass(note, octave):
    frequency = pitch(note) * octave
    growl = low_pass(tone(waveform(32), frequency, STEP), 2200, 260, damping=0.8)
    return shape(layer(growl, scale(tone(waveform(1), frequency, STEP), 0.4)), attack=0.003, release=0.02)


@cache
def pluck(note):
    return shape(low_pass(tone(waveform(13, 2), 2 * pitch(note), 0.2), 6000, 700), decay=0.07, release=0.05)


@cache
def lead(note, steps):
    seconds = steps * STEP + 0.05
    voices = [tone(waveform(14), pitch(note) * ratio, seconds, vibrato=0.007) for ratio in (0.9975, 1.0025)]
    below = tone(waveform(7, 2), pitch(note) / 2, seconds, vibrato=0.007)
    return shape(low_pass(layer(*voices, scale(below, 0.7)), 5200, 2400), attack=0.012, decay=1.6, release=0.08)


def add_backing(track):
    for bar, name in enumerate(HARMONY):
        root, chord = CHORDS[name]
        track.add(bar * BAR, pad(chord, 1.003), 0.055, pan=-1)
        track.add(bar * BAR, pad(chord, 0.997), 0.055, pan=1)
        for step in range(16):
            octave, gain = BASS_FIGURE[step % 4]
            track.add(bar * BAR + step * STEP, bass(root, octave), gain)


def add_tunes(track):
    position = 0
    for entry in MELODY.split():
        note, steps = entry.split(":")
        if note != "-":
            track.add(position * STEP, lead(note, int(steps)), 0.085 if position < 16 * CHORUS else 0.1)
        position += int(steps)
    for bar, name in enumerate(HARMONY):
        chord = CHORDS[name][1].split()
        for step in range(16):
            note = chord[ARPEGGIO[step % len(ARPEGGIO)]]
            track.add(bar * BAR + step * STEP, pluck(note), 0.07, pan=0.6 if step % 2 else -0.6)


def add_drums(track):
    kick = shape(glide(190, 48, 0.28, 0.022), attack=0.001, decay=0.11, release=0.06)
    rattle = shape(low_pass(high_pass(noise(0.26), 700), 9000, 4000), attack=0.001, decay=0.13, release=0.05)
    snare = layer(rattle, scale(shape(glide(260, 175, 0.26, 0.015), decay=0.05), 0.7))
    sizzle = low_pass(high_pass(high_pass(noise(1.8), 9000), 9000), 13000)
    closed_hat = shape(sizzle[: samples(0.05)], attack=0.001, decay=0.012)
    open_hat = shape(sizzle[: samples(0.2)], attack=0.001, decay=0.06)
    crash = shape(sizzle, decay=0.5, release=0.5)
    riser = shape(low_pass(noise(BAR), 300, 7000, damping=0.5), attack=BAR - 0.05, release=0.04)

    for bar in range(len(HARMONY)):
        for step in range(16):
            time = bar * BAR + step * STEP
            if step % 4 == 0:
                track.add(time, kick, 0.55)
            if step % 8 == 4:
                track.add(time, snare, 0.36)
            if step % 4 == 2:
                track.add(time, open_hat if bar >= CHORUS else closed_hat, 0.16, pan=0.3)
            elif bar >= CHORUS // 2:
                track.add(time, closed_hat, 0.08, pan=-0.3)
    for bar in (CHORUS, len(HARMONY)):
        track.add((bar - 1) * BAR, riser, 0.07)
        for i, frequency in enumerate((190, 150, 110)):
            tom = shape(glide(1.6 * frequency, frequency, 0.25, 0.04), decay=0.09, release=0.05)
            track.add(bar * BAR - (3 - i) * STEP, tom, 0.3, pan=0.5 * (i - 1))
        track.add(bar * BAR, crash, 0.17)


music = Track(len(HARMONY) * BAR)
add_tunes(music)
music.echo(3 * STEP, [0.36, 0.26, 0.12])
add_backing(music)
add_drums(music)
music.save(Path(sys.argv[1], "bgm_title.wav"), -5)

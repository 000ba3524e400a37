"""The menu sounds, in the title music's key. The argument is the folder to write to."""

import sys
from pathlib import Path

from synth import RATE, Track, glide, layer, low_pass, noise, pitch, scale, shape, tone, waveform


def chime(note, seconds):
    frequency = pitch(note)
    body = tone(waveform(1), frequency, seconds)
    strike = shape(tone(waveform(1), 3 * frequency, seconds), decay=seconds / 10)
    return shape(layer(body, scale(strike, 0.22)), attack=0.003, decay=seconds / 4, release=seconds / 3)


def buzz(note, seconds):
    return shape(low_pass(tone(waveform(11, 2), pitch(note), seconds), 1200), attack=0.004, release=0.03)


def whoosh(start, end, seconds):
    return shape(low_pass(noise(seconds), start, end, damping=0.45), attack=seconds * 0.4, release=seconds * 0.6)


def stab(notes, seconds):
    voices = [tone(waveform(16), pitch(note) * detune, seconds) for note in notes.split() for detune in (0.996, 1.003)]
    return shape(low_pass(layer(*voices), 5000, 500), attack=0.006, decay=seconds / 3, release=seconds / 2)


def run(notes, gap, seconds, start=0.0):
    """Chimes one after another, wandering from left to right."""
    names = notes.split()
    return [
        (start + i * gap, chime(note, seconds), 1, 0.5 * (i + 0.5) / len(names) - 0.25) for i, note in enumerate(names)
    ]


# Name: (peak in decibels, [(start, sound, gain, pan)]).
SOUNDS = {
    "select": (-13, run("E5", 0, 0.07)),
    "fix": (-8, run("A5 E6", 0.05, 0.2)),
    "cancel": (-10, run("E5 A4", 0.055, 0.16)),
    "change_small": (-15, run("A5", 0, 0.045)),
    "change_large": (-11, run("D5 A5", 0.035, 0.1)),
    "slide": (-14, [(0, whoosh(600, 3200, 0.16), 1, -0.5), (0.03, whoosh(900, 4000, 0.15), 0.7, 0.5)]),
    "open": (-10, run("A4 E5 B5", 0.04, 0.2) + [(0, whoosh(500, 3000, 0.16), 0.3, 0)]),
    "invalid": (-18, [(0, buzz("E3", 0.07), 1, 0), (0.09, buzz("D#3", 0.11), 1, 0)]),
    "ranking_update": (-7, run("C5 E5 G5 C6", 0.07, 0.3) + run("E6 G6", 0.07, 0.55, start=0.28)),
    "mode_start": (
        -4,
        run("A4 E5 A5 B5 E6", 0.045, 0.5)
        + [
            (0, shape(glide(160, 55, 0.4, 0.04), decay=0.12, release=0.1), 1.2, 0),
            (0, stab("A3 E4 B4", 1.0), 0.4, -0.5),
            (0.015, stab("A2 A4 E5", 1.0), 0.4, 0.5),
            (0, whoosh(400, 6000, 0.6), 0.3, 0),
        ],
    ),
}

for name, (peak, parts) in SOUNDS.items():
    track = Track(max(start + len(sound) / RATE for start, sound, _, _ in parts))
    for part in parts:
        track.add(*part)
    track.save(Path(sys.argv[1], name + ".wav"), peak)
